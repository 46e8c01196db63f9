/*
 * Carries a task's outcome from its coroutine to the holders of the shared state, which logs a
 * failure at its end unless it was rethrown or is a cancellation.
 */
#include "engine/tasks/task_state.h"

#include "engine/log/log.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"

namespace engine::detail {

TaskState::~TaskState() {
    if (!failure || failureSeen) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        log::Exception(failure);
    }
}

void TaskState::Finish() {
    done = true;
    waiters.WakeAll();
}

void TaskState::RethrowFailure() {
    if (!failure) return;
    failureSeen = true;
    std::rethrow_exception(failure);
}

void TaskPromiseBase::Begin(std::coroutine_handle<> task, std::shared_ptr<TaskState> state) {
    _task = task;
    _state = std::move(state);
    Scheduler::Get().Enlist(task);
}

TaskPromiseBase::~TaskPromiseBase() {
    if (Scheduler::Exists()) Scheduler::Get().Discharge(_task);
    // Not set when the frame is destroyed in mid-wait: such a task never reached its final suspend
    // point, so nobody is woken.
    if (_ended) _state->Finish();
}

}  // namespace engine::detail
