/*
 * Awaits the tasks in turn, which takes no longer than the slowest, since each already runs by
 * itself.
 */
#include "engine/tasks/task.h"

#include "engine/log/log.h"
#include "engine/tasks/cancellation.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    bool cancelled = false;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (const Cancelled&) {
            cancelled = true;
        } catch (...) {
            if (firstFailure) {
                log::Exception(std::current_exception());
            } else {
                firstFailure = std::current_exception();
            }
        }
    }
    // Thrown after the loop, so every task has ended by then; a failure outranks a cancellation.
    if (firstFailure) std::rethrow_exception(firstFailure);
    if (cancelled) throw Cancelled();
}

}  // namespace engine
