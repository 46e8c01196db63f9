#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace platform {

/// Plays one sound at a time, and falls silent when it is destroyed.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Cuts off what was playing. The sound need not outlive the call. A gain of 1 is the sound's
    /// own loudness and the most there is; a pitch of 2 is an octave up, and twice as fast.
    /// The name is for an output that records what it plays.
    virtual void Play(std::string_view name, const Sound& sound, float gain, float pitch) = 0;
    virtual bool IsPlaying() const = 0;
};

/// Mixes its sources.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

/// The system's default device. It opens in the background, since a sound server may be slow to
/// answer. Until it is open, and for good when there is none, sounds are dropped.
std::unique_ptr<AudioOutput> OpenSystemAudio();

/// The same mixer with no device behind it: its time passes only as it is asked for samples.
class LoopbackAudio : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Throws when the audio library can't render to memory.
    static std::unique_ptr<LoopbackAudio> Open();

    /// The next stretch of the mix, as one channel from -1 to 1.
    virtual std::vector<float> Render(float seconds) = 0;
};

}  // namespace platform
