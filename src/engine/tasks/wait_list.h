#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A place in a queue of waiters. The waiter holds it; dropping it leaves the queue, which is how
/// a coroutine that is destroyed in mid-wait is never woken.
using Ticket = std::shared_ptr<std::function<void()>>;

/// Those who wait for one thing, in the order in which they began to.
class WaitList {
public:
    [[nodiscard]] Ticket Add(std::function<void()> wake);

    /// Wakes and forgets every waiter. One that joins meanwhile waits for the next call.
    void WakeAll();

private:
    std::vector<Ticket::weak_type> _waiters;
};

}  // namespace engine
