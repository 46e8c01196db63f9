#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Puts every `Static` back to its first value. The runtime does so as it ends, which lets one
/// process run the game many times over.
void ResetStatics();

/// Adds a step to `ResetStatics`, for the rest of the process.
void OnResetStatics(std::function<void()> reset);

/// A variable of static lifetime that `ResetStatics` knows:
/// `static inline engine::Static<int> currentLevel{1};`.
///
/// Events and `Ref`s need no such wrapper: they empty themselves as the objects in them end.
template <class T>
class Static {
public:
    Static() : _value() {
        OnResetStatics([this] { _value = T(); });
    }
    explicit Static(T first) : _value(first) {
        OnResetStatics([this, first = std::move(first)] { _value = first; });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value;
};

}  // namespace engine
