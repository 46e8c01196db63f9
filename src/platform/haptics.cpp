/*
 * Drives a rumble device through SDL. Presets become an amplitude, a frequency and a duration, and
 * go through PlayConstant like any other vibration. The first vibration looks for a device, and
 * the outcome is kept for the object's life.
 */
#include "platform/haptics.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace platform {
namespace {

/// The longest effect that the kernel's force-feedback interface takes.
constexpr float MAX_SECONDS = 32;

// Scales to SDL's range: 0.5 gives 16383, anything above 1 is capped at 32767, and zero, a
// negative or NaN gives 0.
Uint16 Magnitude(float share) {
    return share > 0 ? static_cast<Uint16>(std::min(share, 1.0f) * SDL_MAX_SINT16) : 0;
}

class SystemHaptics : public Haptics {
public:
    // The device has to be closed before its subsystem is shut down.
    ~SystemHaptics() override {
        if (_device) SDL_HapticClose(_device);
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(HapticPreset preset) override {
        switch (preset) {
            case HapticPreset::Selection: return PlayConstant(0.4f, 1, 0.03f);
            case HapticPreset::Success: return PlayConstant(0.7f, 0.8f, 0.2f);
            case HapticPreset::Failure: return PlayConstant(1, 0.1f, 0.4f);
            case HapticPreset::LightImpact: return PlayConstant(0.4f, 0.7f, 0.05f);
            case HapticPreset::MediumImpact: return PlayConstant(0.7f, 0.5f, 0.08f);
            case HapticPreset::SoftImpact: return PlayConstant(0.3f, 0.1f, 0.12f);
        }
    }

    void PlayConstant(float amplitude, float frequency, float seconds) override {
        // The flag is set whatever the search finds, so a machine without a device is not searched
        // again at each vibration.
        if (!std::exchange(_searched, true)) FindDevice();
        // Written as a negation so that NaN is turned away as well.
        if (!_device || !(seconds > 0)) return;

        SDL_HapticEffect effect{};
        // Frequency divides the amplitude between the two motors. Success, with 0.7 and 0.8, gives
        // about 0.14 to the large one and 0.56 to the small one. The length is in milliseconds,
        // from 1 to 32000.
        effect.leftright = {
            .type = SDL_HAPTIC_LEFTRIGHT,
            .length = static_cast<Uint32>(std::clamp(seconds, 0.001f, MAX_SECONDS) * 1000),
            .large_magnitude = Magnitude(amplitude * (1 - frequency)),
            .small_magnitude = Magnitude(amplitude * frequency),
        };
        // Destroying the old effect stops it and frees its place on the device.
        if (_effect >= 0) SDL_HapticDestroyEffect(_device, _effect);
        _effect = SDL_HapticNewEffect(_device, &effect);
        if (_effect >= 0) SDL_HapticRunEffect(_device, _effect, 1);
    }

private:
    void FindDevice() {
        _initialised = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        // Stops at the first device that can drive two motors. Any other is closed and _device set
        // back to null, which keeps the loop going.
        for (int index = 0; _initialised && !_device && index < SDL_NumHaptics(); ++index) {
            _device = SDL_HapticOpen(index);
            if (_device && !(SDL_HapticQuery(_device) & SDL_HAPTIC_LEFTRIGHT)) {
                SDL_HapticClose(std::exchange(_device, nullptr));
            }
        }
    }

    bool _searched = false;
    bool _initialised = false;
    SDL_Haptic* _device = nullptr;
    // Negative while no effect is uploaded.
    int _effect = -1;
};

}  // namespace

std::unique_ptr<Haptics> OpenSystemHaptics() {
    return std::make_unique<SystemHaptics>();
}

}  // namespace platform
