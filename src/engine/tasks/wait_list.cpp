#include "engine/tasks/wait_list.h"

#include <utility>

namespace engine {

Ticket WaitList::Add(std::function<void()> wake) {
    // A long-lived list, such as a component's lifetime, sheds those who left before it grows.
    if (_waiters.size() == _waiters.capacity()) {
        std::erase_if(_waiters, [](const auto& waiter) { return waiter.expired(); });
    }
    Ticket ticket = std::make_shared<Ticket::element_type>(std::move(wake));
    _waiters.push_back(ticket);
    return ticket;
}

void WaitList::WakeAll() {
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (const Ticket wake = waiter.lock()) (*wake)();
    }
}

}  // namespace engine
