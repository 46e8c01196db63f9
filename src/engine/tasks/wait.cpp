/*
 * Suspends a task until its wait falls due or either of two tokens is cancelled, whichever wakes
 * it first.
 */
#include "engine/tasks/wait.h"

#include <utility>

#include "engine/tasks/scheduler.h"

namespace engine {

CancellableWait Wait::operator co_await() const {
    return {*this, {}};
}

CancellableWait::CancellableWait(Wait wait, CancellationToken token)
    : _wait(wait), _token(std::move(token)) {}

void CancellableWait::await_suspend(std::coroutine_handle<> task) {
    _due = Scheduler::Get().Add(_wait, task);
    _cancelled = _token.OnCancel(task);
    _ownerEnded = _owner.OnCancel(task);
}

void CancellableWait::await_resume() {
    // All tickets go before the throw, so the wakes that did not fire can no longer resume this
    // task.
    _due.reset();
    _cancelled.reset();
    _ownerEnded.reset();
    if (_token.IsCancelled() || _owner.IsCancelled()) throw Cancelled();
}

CancellableWait Delay(float seconds, CancellationToken token) {
    return {Delay(seconds), std::move(token)};
}

}  // namespace engine
