#include "engine/audio/feedback_player.h"

namespace engine {

FeedbackPlayer::FeedbackPlayer() {
    // Their memory stays until the player's goes, so that a pointer held within the frame is
    // still good; they are absent and silent from the start of its destruction on.
    _ending = Lifetime().OnCancel([this] {
        _ended = true;
        for (const auto& sound : _sounds) {
            sound->End();
        }
    });
}

SoundFeedback& FeedbackPlayer::AddSound() {
    SoundFeedback& sound = *_sounds.emplace_back(std::make_unique<SoundFeedback>());
    if (_ended) sound.End();  // One added by a hook of the destruction ends with the rest.
    return sound;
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
