#include "engine/audio/feedback_player.h"

namespace engine {

SoundFeedback& FeedbackPlayer::AddSound() {
    return *_sounds.emplace_back(std::make_unique<SoundFeedback>());
}

SoundFeedback* FeedbackPlayer::FirstSound() const {
    return _sounds.empty() ? nullptr : _sounds.front().get();
}

void FeedbackPlayer::Play(Vec3 /*position*/, float intensity) {
    for (const auto& sound : _sounds) {
        sound->Play(intensity);
    }
}

}  // namespace engine
