#pragma once

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "services/callback.h"
#include "support/assets_fixture.h"

namespace support {

/// An engine, and a diary of what happened in which order.
class ServiceFixture : public AssetsFixture {
protected:
    /// A callback that writes `step` in the diary.
    Callback<> Note(std::string step) {
        return [this, step = std::move(step)] { steps.push_back(step); };
    }

    /// A callback that writes "`step` yes" or "`step` no".
    Callback<bool> NoteOutcome(std::string step) {
        return [this, step = std::move(step)](bool yes) {
            steps.push_back(step + (yes ? " yes" : " no"));
        };
    }

    Lines TakeSteps() { return std::exchange(steps, {}); }

    Lines steps;
    engine::Object listener;  ///< Owns the test's subscriptions.
};

}  // namespace support
