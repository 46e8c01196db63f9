#pragma once

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

// A trial is a test with two sizes: a short one for every change, and a long one that
// scripts/trials asks for.

namespace playtest {

template <class T>
T TrialSize(T shortForm, T longForm) {
    return std::getenv("SPILLWAY_LONG_TRIALS") ? longForm : shortForm;
}

/// Prints what a trial has measured, on a line that scripts/trials picks out.
template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... arguments) {
    fmt::print("[ MEASURED ] {}\n", fmt::format(format, std::forward<Args>(arguments)...));
    std::fflush(stdout);
}

}  // namespace playtest
