#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/wait_list.h"

// The machinery behind `Task`. Game code has no need of it.

namespace engine::detail {

/// How a task ended, shared by its producer and by every `Task` that refers to it.
struct TaskState {
    /// Logs a failure that nobody has seen.
    ~TaskState();

    /// Publishes the result or `failure`, and wakes the waiters.
    void Finish();
    void RethrowFailure();

    bool done = false;
    bool failureSeen = false;
    std::exception_ptr failure;
    WaitList waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        _ended = true;
        return {};
    }
    void unhandled_exception() { _state->failure = std::current_exception(); }

protected:
    /// Waiters are woken from here, when the task's locals are gone.
    ~TaskPromiseBase();

    void Begin(std::coroutine_handle<> task, std::shared_ptr<TaskState> state);
    TaskState& State() { return *_state; }

private:
    std::coroutine_handle<> _task;
    std::shared_ptr<TaskState> _state;
    bool _ended = false;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    void return_value(T value) { static_cast<TaskResult<T>&>(State()).value = std::move(value); }
};

template <>
struct TaskReturn<void> : TaskPromiseBase {
    void return_void() {}
};

}  // namespace engine::detail
