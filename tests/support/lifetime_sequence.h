#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/lifetime_model.h"
#include "support/lifetime_step.h"

namespace support::lifetimes {

/// What a sequence needs of a running engine: a frame, its end, and the names of the sounds that
/// its audio played since the last call.
struct Engine {
    std::function<void()> runFrame;
    std::function<void()> quit;
    std::function<std::vector<std::string>()> takeSounds;
};

/// What a source's failure says. A failure that nobody awaits is logged, and the model does not
/// count those: a run takes the errors that say this, and no other.
constexpr const char* FAILURE = "it failed";

/// Takes from `errors` those of the sources' failures.
void DropFailures(std::vector<std::string>& errors);

struct Outcome {
    std::optional<std::string> failure;  ///< The first way in which the engine broke a rule.
    Tally tally;
    Reach reach;
};

/// Runs `steps` in the active scene of the running engine, holds what it does to
/// `LifetimeModel` after every call, then quits the engine.
Outcome RunSequence(const std::vector<Step>& steps, const Engine& engine);

}  // namespace support::lifetimes
