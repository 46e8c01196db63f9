#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/audio_output.h"

// Makes and measures sounds for the tests that listen to the loopback device.

namespace support {

/// A sine wave at half of full scale.
inline platform::Sound Tone(double hertz, double seconds) {
    platform::Sound sound{.sampleRate = 22050};
    for (int index = 0; index < seconds * sound.sampleRate; ++index) {
        const double phase = 2 * std::numbers::pi * hertz * index / sound.sampleRate;
        sound.samples.push_back(static_cast<std::int16_t>(16384 * std::sin(phase)));
    }
    return sound;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The frequency of a pure tone that fills the samples, from its rising zero crossings.
inline double Frequency(std::span<const float> samples) {
    double crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (samples[index - 1] < 0 && samples[index] >= 0) ++crossings;
    }
    return crossings * platform::LoopbackAudio::SAMPLE_RATE / static_cast<double>(samples.size());
}

}  // namespace support
