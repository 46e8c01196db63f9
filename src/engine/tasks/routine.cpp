/*
 * Runs nested routines as one stack, resuming the innermost until it registers a wait or the stack
 * is empty. The ticket in `_wait` both keeps the wake-up alive and tells the loop to pause; the
 * wake-up then calls `Advance` again.
 */
#include "engine/tasks/routine.h"

#include "engine/log/log.h"
#include "engine/tasks/scheduler.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    return Routine(Frame::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const Cancelled&) {
        // An awaited task was cancelled or ended with its owner: no failure of the routine.
    } catch (...) {
        log::Exception(std::current_exception());
    }
    run->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->_wait = Scheduler::Get().Add(wait, [waiting = run] { waiting->Advance(); });
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    run->Push(std::move(inner));
    return {};
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

RoutineRun::RoutineRun(Routine routine) {
    Push(std::move(routine));
}

void RoutineRun::Push(Routine routine) {
    routine._frame.promise().run = this;
    _stack.push_back(std::move(routine));
}

void RoutineRun::Advance() {
    const auto keepAlive = shared_from_this();  // The routine may make its component drop it.
    _wait.reset();
    _advancing = true;
    while (IsRunning() && !_wait) {
        // Copied, because awaiting an inner routine pushes onto `_stack` and may move its
        // elements.
        const Routine::Frame frame = _stack.back()._frame;
        frame.resume();
        if (frame.done()) _stack.pop_back();
    }
    _advancing = false;
    if (_stopped) Stop();
}

void RoutineRun::Stop() {
    _stopped = true;
    // A frame must not be destroyed while it executes, so `Advance` calls this again once the
    // routine has suspended.
    if (_advancing) return;
    _wait.reset();
    // Emptied first, so that a destructor in a frame that calls `Stop` finds nothing left to
    // destroy.
    std::vector<Routine> stack = std::move(_stack);
    while (!stack.empty()) {
        stack.pop_back();  // Innermost first, as an exception would unwind them.
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

}  // namespace engine
