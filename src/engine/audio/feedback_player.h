#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_feedback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Owns sound feedbacks and plays them together.
class FeedbackPlayer : public Component {
public:
    SoundFeedback& AddSound();
    /// The one added first, or null.
    SoundFeedback* FirstSound() const;

    /// `intensity` scales each feedback's volume. The scene is flat and has no listener, so a sound
    /// is heard the same from every position.
    void Play(Vec3 position, float intensity);

private:
    std::vector<std::unique_ptr<SoundFeedback>> _sounds;
};

}  // namespace engine
