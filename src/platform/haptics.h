#pragma once

#include <memory>

namespace platform {

enum class HapticPreset { Selection, Success, Failure, LightImpact, MediumImpact, SoftImpact };

/// The vibration motor. A vibration cuts off the one before it.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset preset) = 0;
    /// Amplitude and frequency run from 0 to 1, the latter from a dull rumble to a fine buzz.
    virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
};

/// Looks for a device at the first vibration, and does nothing when there is none.
std::unique_ptr<Haptics> OpenSystemHaptics();

}  // namespace platform
