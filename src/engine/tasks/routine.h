#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/wait.h"
#include "engine/tasks/wait_list.h"

namespace engine {

class RoutineRun;

/// A coroutine that belongs to a component: `Component::StartRoutine` runs it up to its first
/// wait, and it stops when the component's object is deactivated or destroyed, so `this` is always
/// good inside it.
///
/// It can await a `Wait`; another routine, which then runs to its end; or a task, which it does not
/// own: when the routine stops, the task goes on. An exception is logged and ends the whole run;
/// an awaited task that is cancelled, or ends with its own owner, ends it quietly. Take parameters
/// by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
        template <class T>
        auto await_transform(const Task<T>& task);

        RoutineRun* run = nullptr;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineRun;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine with the routines that it is waiting for. Its component owns it.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(Routine routine);

    /// Runs up to the next wait.
    void Advance();
    /// A routine that stops itself still runs on to its next wait.
    void Stop();
    bool IsRunning() const { return !_stopped && !_stack.empty(); }

private:
    friend Routine::promise_type;

    void Push(Routine routine);

    std::vector<Routine> _stack;
    Ticket _wait;
    bool _advancing = false;
    bool _stopped = false;
};

template <class T>
auto Routine::promise_type::await_transform(const Task<T>& task) {
    struct Awaiter {
        bool await_ready() const { return task.IsDone(); }
        void await_suspend(std::coroutine_handle<> /*routine*/) {
            run->_wait = task.OnDone([waiting = run] { waiting->Advance(); });
        }
        T await_resume() const { return task.Result(); }

        Task<T> task;
        RoutineRun* run;
    };
    return Awaiter{task, run};
}

/// Refers to a started routine without keeping it alive. The default refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Does nothing for a routine that is over.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

}  // namespace engine
