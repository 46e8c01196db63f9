#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The process's one log. Lines go to standard error unless a `Redirect` is alive.
namespace engine::log {

enum class Level { Info, Warning, Error };

/// "info", "warning" or "error".
std::string_view NameOf(Level level);

/// Lines below this level are dropped before they are formatted. The default is `Warning`.
void SetThreshold(Level level);
bool IsEnabled(Level level);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    if (IsEnabled(Level::Info)) Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Logs a failure that nobody handled, at error level.
void Exception(const std::exception_ptr& failure);

/// Runs game code on the frame loop's behalf: what it throws is logged, and the loop goes on.
template <std::invocable Call>
void Guarded(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        Exception(std::current_exception());
    }
}

/// Takes every line, info included, in place of standard error for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _previous;
};

}  // namespace engine::log
