#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "platform/audio_output.h"

namespace engine {

/// Plays a clip from a pool of sources of its own, so that plays overlap. A sound that has begun
/// keeps its clip and pitch whatever is set afterwards, and ends at the latest with the feedback.
///
/// A feedback lives as long as the `FeedbackPlayer` that owns it: as the player's destruction
/// begins, a reference kept to the feedback tests absent, what it plays falls silent, and a play
/// asked of it through a pointer held meanwhile does nothing.
class SoundFeedback : public Object {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    /// Each play takes a random pitch between the two.
    float minPitch = 1;
    float maxPitch = 1;
    /// The most sounds at once: one more cuts off the oldest.
    std::size_t poolSize = 50;

    /// At `volume` times `intensity`. Without a clip it does nothing.
    void Play(float intensity);

private:
    friend class FeedbackPlayer;

    /// Its player's destruction has begun.
    void End();
    platform::AudioSource& TakeSource();

    /// Created as they are needed, and kept in the order of their last use.
    std::vector<std::unique_ptr<platform::AudioSource>> _sources;
};

}  // namespace engine
