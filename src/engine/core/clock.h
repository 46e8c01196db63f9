#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

/// Game time, in seconds. It moves only when the runtime begins a frame, by the length that the
/// runtime was given, so nothing in the game reads the wall clock.
class Clock : public Service<Clock> {
public:
    /// The longest step: a stall is played as a slow moment, not as a leap.
    static constexpr float MAX_DELTA = 0.1f;
    static constexpr float PHYSICS_STEP = 0.02f;
    /// A wait or a tween counts as over this close to its end, so that the rounding of twelve
    /// sixtieths never costs a 0.2 s wait a thirteenth frame.
    static constexpr double TOLERANCE = 1e-5;

    void BeginFrame(float realSeconds);
    /// Takes one physics step out of the time that has gathered; false when too little is left.
    bool TakePhysicsStep();

    /// The frames begun so far.
    std::int64_t Frame() const { return _frame; }
    /// This frame's length under the time scale.
    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double UnscaledTime() const { return _unscaledTime; }

    float TimeScale() const { return _timeScale; }
    /// Takes effect from the next frame. Time never runs backwards: a negative scale counts as 0.
    void SetTimeScale(float scale);

    /// Wishes for the window's frame loop.
    int targetFrameRate = 60;
    bool verticalSync = false;

private:
    std::int64_t _frame = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _timeScale = 1;
    double _unscaledTime = 0;
    double _physicsBacklog = 0;
};

}  // namespace engine
