#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_feedback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Owns sound feedbacks and plays them together. They end as its destruction begins, created or
/// not, and not when its memory goes at the end of the frame: a requester that kept a reference to
/// one finds it absent, and a sound still playing stops.
class FeedbackPlayer : public Component {
public:
    FeedbackPlayer();

    SoundFeedback& AddSound();
    /// The one added first, or null.
    SoundFeedback* FirstSound() const;

    /// `intensity` scales each feedback's volume. The scene is flat and has no listener, so a sound
    /// is heard the same from every position.
    void Play(Vec3 position, float intensity);

private:
    std::vector<std::unique_ptr<SoundFeedback>> _sounds;
    Ticket _ending;  ///< Ends the sounds with the player's lifetime.
    bool _ended = false;
};

}  // namespace engine
