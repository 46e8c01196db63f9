#pragma once

#include <coroutine>
#include <utility>

#include "engine/tasks/cancellation.h"

// What routines and tasks wait for. Only a task may give a token.

namespace engine {

class CancellableWait;

/// A point of the frame loop to wake at.
struct Wait {
    /// Game time that must pass, counted from the next frame on.
    float seconds = 0;
    /// Wake after this frame is drawn instead.
    bool endOfFrame = false;

    CancellableWait operator co_await() const;
};

/// A `Wait` that throws `Cancelled` as soon as its token, or the owner of the task that waits, is
/// cancelled.
class [[nodiscard]] CancellableWait {
public:
    CancellableWait(Wait wait, CancellationToken token);

    /// Set by the task that awaits it.
    void EndWith(CancellationToken owner) { _owner = std::move(owner); }

    bool await_ready() const { return _token.IsCancelled() || _owner.IsCancelled(); }
    void await_suspend(std::coroutine_handle<> task);
    void await_resume();

private:
    Wait _wait;
    CancellationToken _token;
    CancellationToken _owner;
    Ticket _due;
    Ticket _cancelled;
    Ticket _ownerEnded;
};

constexpr float Milliseconds(int count) {
    return static_cast<float>(count) / 1000;
}

[[nodiscard]] constexpr Wait NextFrame() {
    return {};
}

[[nodiscard]] constexpr Wait EndOfFrame() {
    return {.endOfFrame = true};
}

/// Lasts at least until the next frame, even for 0 seconds.
[[nodiscard]] constexpr Wait Delay(float seconds) {
    return {.seconds = seconds};
}

CancellableWait Delay(float seconds, CancellationToken token);

}  // namespace engine
