#include "engine/tasks/cancellation.h"

#include <utility>

namespace engine {

Ticket CancellationToken::OnCancel(std::function<void()> call) const {
    return _state ? _state->waiters.Add(std::move(call)) : nullptr;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    const auto state = _token._state;  // A waiter may replace this source as it unwinds.
    state->cancelled = true;
    state->waiters.WakeAll();
}

}  // namespace engine
