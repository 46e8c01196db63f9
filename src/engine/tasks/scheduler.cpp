/*
 * Holds its waiters weakly, so dropping a ticket ends the wait, and wakes those whose time has run
 * out.
 */
#include "engine/tasks/scheduler.h"

#include <memory>
#include <utility>

#include "engine/core/clock.h"

namespace engine {

Scheduler::~Scheduler() {
    AbandonTasks();
}

Ticket Scheduler::Add(Wait wait, std::function<void()> wake) {
    if (wait.endOfFrame) return _endOfFrame.Add(std::move(wake));

    Ticket ticket = std::make_shared<Ticket::element_type>(std::move(wake));
    _timers.push_back({ticket, Clock::Get().Frame(), wait.seconds});
    return ticket;
}

void Scheduler::RunDue() {
    const Clock& clock = Clock::Get();
    std::vector<Ticket::weak_type> due;
    for (Timer& timer : _timers) {
        // The current frame's delta passed before this wait began.
        if (timer.beganInFrame == clock.Frame()) continue;
        timer.secondsLeft -= clock.Delta();
        if (timer.secondsLeft <= Clock::TOLERANCE) due.push_back(std::move(timer.waiter));
    }
    // A waiter moved into `due` counts as expired too, so finished timers go as well.
    std::erase_if(_timers, [](const Timer& timer) { return timer.waiter.expired(); });

    // Woken only now, since a wake-up may add timers; locked again, since an earlier one may have
    // dropped this ticket.
    for (const auto& waiter : due) {
        if (const Ticket wake = waiter.lock()) (*wake)();
    }
}

void Scheduler::Discharge(std::coroutine_handle<> task) {
    std::erase(_tasks, task);
}

void Scheduler::AbandonTasks() {
    while (!_tasks.empty()) {
        const std::coroutine_handle<> task = _tasks.back();
        task.destroy();  // Its promise discharges it.
    }
}

}  // namespace engine
