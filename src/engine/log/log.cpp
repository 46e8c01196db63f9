#include "engine/log/log.h"

#include <cstdio>
#include <string>

namespace engine::log {
namespace {

Level threshold = Level::Warning;
Redirect::Sink redirected;

}  // namespace

std::string_view NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: break;
    }
    return "error";
}

void SetThreshold(Level level) {
    threshold = level;
}

bool IsEnabled(Level level) {
    return level >= threshold || redirected;
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (!IsEnabled(level)) return;
    const std::string text = fmt::vformat(format, arguments);
    if (redirected) {
        redirected(level, text);
        return;
    }
    // Not fmt::print, which throws when the disk behind standard error is full.
    std::fputs(fmt::format("{}: {}\n", NameOf(level), text).c_str(), stderr);
}

void Exception(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Error("Unhandled exception of an unknown type");
    }
}

Redirect::Redirect(Sink sink) : _previous(std::exchange(redirected, std::move(sink))) {}

Redirect::~Redirect() {
    redirected = std::move(_previous);
}

}  // namespace engine::log
