#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task_state.h"
#include "engine/tasks/wait.h"

namespace engine {

/// A result that comes later, and the coroutine that makes it.
///
/// The coroutine runs at once up to its first wait and then owns itself: dropping the `Task` does
/// not stop it. A member task of a component is bound to it: each of its waits throws `Cancelled`
/// when the component is destroyed, so `this` is good after every `co_await`, and a `catch` of
/// every `std::exception` around a wait must let `Cancelled` through. What it awaits goes on for
/// whoever else awaits it. A task that is no member (strictly: whose first parameter is no
/// component) ends only by the tokens that it waits with. Take parameters by value, and never write
/// one as a capturing lambda: both dangle.
///
/// Any number of tasks and routines may await one `Task`. A failure that none of them sees is
/// logged.
template <class T = void>
class [[nodiscard]] Task {
    using State = detail::TaskResult<T>;

public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() = default;

        /// The object of a member coroutine comes first among its parameters. A const member has a
        /// const one, and some compilers deduce a reference.
        template <class Owner, class... Parameters>
        requires detail::TaskOwner<std::remove_cvref_t<Owner>>
        explicit promise_type(Owner& owner, Parameters&... /*parameters*/) {
            this->BindTo(const_cast<std::remove_cvref_t<Owner>&>(owner).Lifetime());
        }

        Task get_return_object() {
            auto state = std::make_shared<State>();
            this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), state);
            return Task(std::move(state));
        }
    };

    bool IsDone() const { return _state->done; }

    /// The value of a task that is done; throws its failure if it had one.
    T Result() const {
        if (!IsDone()) throw std::logic_error("the task has not ended");
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Says that the task is meant to run on with nobody waiting for it.
    void Forget() const {}

    /// Runs `wake` when the task ends, provided the ticket is still held.
    [[nodiscard]] Ticket OnDone(std::function<void()> wake) const {
        return _state->waiters.Add(std::move(wake));
    }

    class [[nodiscard]] Awaiter {
    public:
        explicit Awaiter(Task awaited) : _task(std::move(awaited)) {}

        /// Set by the task that awaits it. Its end leaves the awaited task running.
        void EndWith(CancellationToken owner) { _owner = std::move(owner); }

        bool await_ready() const { return _owner.IsCancelled() || _task.IsDone(); }
        void await_suspend(std::coroutine_handle<> waiter) {
            _done = _task.OnDone(waiter);
            _ownerEnded = _owner.OnCancel(waiter);
        }
        T await_resume() {
            _done.reset();
            _ownerEnded.reset();
            if (_owner.IsCancelled()) throw Cancelled();
            return _task.Result();
        }

    private:
        Task _task;
        CancellationToken _owner;
        Ticket _done;
        Ticket _ownerEnded;
    };

    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    template <class>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// The producing side of a `Task` that no coroutine stands behind. The first outcome holds, and
/// its waiters resume inside the call that gives it.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    /// Takes the result, or nothing for a `Task<>`.
    template <class... Value>
    void Complete(Value&&... value) {
        if (_state->done) return;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        Finish();
    }

    void Fail(std::exception_ptr failure) {
        if (_state->done) return;
        _state->failure = std::move(failure);
        Finish();
    }

    void Cancel() { Fail(std::make_exception_ptr(Cancelled())); }

private:
    void Finish() {
        const auto state = _state;  // A waiter may destroy this source.
        state->Finish();
    }

    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

/// Ends when all of them have, with the first of their failures; later ones are logged. With no
/// failure, it is cancelled if any of them was.
Task<> WhenAll(std::vector<Task<>> tasks);

template <std::same_as<Task<>>... Tasks>
Task<> WhenAll(const Tasks&... tasks) {
    return WhenAll(std::vector<Task<>>{tasks...});
}

}  // namespace engine
