#include "engine/audio/sound_feedback.h"

#include <algorithm>

#include "engine/core/devices.h"
#include "engine/core/random.h"

namespace engine {

void SoundFeedback::Play(float intensity) {
    if (!clip || poolSize == 0 || !IsAlive()) return;
    // A fixed pitch draws no number, so that a run is the same with the sound on or off.
    const float pitch = minPitch == maxPitch ? minPitch : Random::Get().Float(minPitch, maxPitch);
    TakeSource().Play(clip->name, clip->sound, volume * intensity, pitch);
}

void SoundFeedback::End() {
    Retire();
    _sources.clear();  // A source falls silent as it goes.
}

platform::AudioSource& SoundFeedback::TakeSource() {
    auto taken = std::ranges::find_if_not(_sources, &platform::AudioSource::IsPlaying);
    if (taken == _sources.end()) {
        if (_sources.size() < poolSize) {
            return *_sources.emplace_back(Devices::Get().audio->CreateSource());
        }
        taken = _sources.begin();
    }
    std::rotate(taken, taken + 1, _sources.end());
    return *_sources.back();
}

}  // namespace engine
