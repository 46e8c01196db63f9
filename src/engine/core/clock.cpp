/*
 * Advances game time by clamped frame lengths and gathers the scaled time for fixed physics steps.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    ++_frame;
    _unscaledDelta = std::clamp(realSeconds, 0.0f, MAX_DELTA);
    _delta = _unscaledDelta * _timeScale;
    _unscaledTime += _unscaledDelta;
    _physicsBacklog += _delta;
}

bool Clock::TakePhysicsStep() {
    if (_physicsBacklog + TOLERANCE < PHYSICS_STEP) return false;
    // The remainder carries over: a backlog of 0.05 s gives two steps and leaves 0.01 s.
    _physicsBacklog -= PHYSICS_STEP;
    return true;
}

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(0.0f, scale);
}

}  // namespace engine
