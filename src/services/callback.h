#pragma once

#include <functional>

/// A caller's way of hearing an outcome. It may always be left empty.
template <class... Args>
using Callback = std::function<void(Args...)>;

/// Calls a copy, so a stored callback may replace itself while it runs.
template <class... Args, class... Given>
void CallIfSet(Callback<Args...> callback, const Given&... arguments) {
    if (callback) callback(arguments...);
}
