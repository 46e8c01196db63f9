#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation.h"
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

/// What a member task is bound to: anything with a `Lifetime()`, such as a component.
template <class Owner>
concept TaskOwner = requires(Owner& owner) {
    { owner.Lifetime() } -> std::same_as<CancellationToken>;
};

/// Whatever a task awaits, as the awaiter that `co_await` would use.
template <class Awaitable>
auto AwaiterOf(Awaitable&& awaitable) {
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
        return std::forward<Awaitable>(awaitable).operator co_await();
    } else {
        return std::decay_t<Awaitable>(std::forward<Awaitable>(awaitable));
    }
}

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

    /// Every wait of a bound task ends, with `Cancelled`, when its owner does, however ready the
    /// awaited thing was: after a wait the owner is always there.
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        auto awaiter = AwaiterOf(std::forward<Awaitable>(awaitable));
        static_assert(
            requires { awaiter.EndWith(_owner); },
            "a task awaits only what can end with its owner");
        awaiter.EndWith(_owner);
        return awaiter;
    }

protected:
    /// Waiters are woken from here, when the task's locals are gone.
    ~TaskPromiseBase();

    void Begin(std::coroutine_handle<> task, std::shared_ptr<TaskState> state);
    void BindTo(CancellationToken owner) { _owner = std::move(owner); }
    TaskState& State() { return *_state; }

private:
    std::coroutine_handle<> _task;
    CancellationToken _owner;  ///< Never cancelled for a task that has no owner.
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
