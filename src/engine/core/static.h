#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// Puts every `Static` back to its first value. The runtime does so as it ends, which lets one
/// process run the game many times over.
void ResetStatics();

/// Adds a step to `ResetStatics`, until `ForgetReset` is given the number that this returns.
std::uint64_t OnResetStatics(std::function<void()> reset);
void ForgetReset(std::uint64_t reset);

/// A variable of static lifetime that `ResetStatics` knows:
/// `static inline engine::Static<int> currentLevel{1};`. Its step is dropped as it is destroyed,
/// so one that lives in a shorter scope is never reset after it is gone.
///
/// Events and `Ref`s need no such wrapper: they empty themselves as the objects in them end.
template <class T>
class Static {
public:
    Static() : _value(), _reset(OnResetStatics([this] { _value = T(); })) {}
    explicit Static(T first)
        : _value(first),
          _reset(OnResetStatics([this, first = std::move(first)] { _value = first; })) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    ~Static() { ForgetReset(_reset); }

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value;
    std::uint64_t _reset;
};

}  // namespace engine
