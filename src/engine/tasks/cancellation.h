#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/tasks/wait_list.h"

namespace engine {

/// Thrown out of a cancelled wait. A task that it ends has not failed, and nothing is logged.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

/// Tells a wait when to give up. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->cancelled; }

    /// Runs `call` inside a later `Cancel`, provided the ticket is still held.
    [[nodiscard]] Ticket OnCancel(std::function<void()> call) const;

private:
    friend class CancellationSource;

    struct State {
        bool cancelled = false;
        WaitList waiters;
    };
    std::shared_ptr<State> _state;
};

/// The side that cancels. Destroying or replacing a source does not cancel its token.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return _token; }

    /// Unwinds every task that waits with the token before it returns.
    void Cancel();

private:
    CancellationToken _token;
};

}  // namespace engine
