#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/service.h"
#include "engine/tasks/wait.h"
#include "engine/tasks/wait_list.h"

namespace engine {

/// Wakes routines and tasks when their wait is over, in the order in which they began to wait.
class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    [[nodiscard]] Ticket Add(Wait wait, std::function<void()> wake);

    void RunDue();
    void RunEndOfFrame() { _endOfFrame.WakeAll(); }

    /// A task owns itself until it ends. The scheduler lists them only for `AbandonTasks`.
    void Enlist(std::coroutine_handle<> task) { _tasks.push_back(task); }
    void Discharge(std::coroutine_handle<> task);
    /// Destroys every unfinished task where it waits, without resuming it.
    void AbandonTasks();

private:
    struct Timer {
        Ticket::weak_type waiter;
        std::int64_t beganInFrame = 0;
        double secondsLeft = 0;
    };

    std::vector<Timer> _timers;
    WaitList _endOfFrame;
    std::vector<std::coroutine_handle<>> _tasks;
};

}  // namespace engine
