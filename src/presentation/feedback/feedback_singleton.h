#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/store/settings.h"
#include "foundation/mono_singleton.h"

namespace Game::Scripts::Feedbacks {

/// What sound and vibration have in common: stored switches, and a throttle for rapid events.
template <class T>
class FeedbackSingleton : public MonoSingleton<T> {
public:
    float innerCycleMin = 0.05f;  ///< The throttle's interval, in seconds.

    /// A switch is on when it was never stored, or is stored as exactly 1.
    static bool GetToggle(std::string_view key) {
        return engine::Settings::Get().GetInt(key, 1) == 1;
    }

protected:
    static void SetToggle(std::string_view key, bool isOn) {
        engine::Settings::Get().SetInt(key, isOn ? 1 : 0);
    }

    /// True at most once in each `innerCycleMin`.
    bool PassThrottle() {
        if (timerDelay > 0) return false;
        timerDelay = innerCycleMin;
        return true;
    }

    void OnUpdate() override {
        timerDelay = std::max(0.0f, timerDelay - engine::Clock::Get().Delta());
    }

private:
    float timerDelay = 0;
};

}  // namespace Game::Scripts::Feedbacks
