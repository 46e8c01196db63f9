/*
 * Plays sounds through a feedback player and checks what reaches the audio output. Results are
 * read in two ways: the fixture's fake devices list each sound with its name, volume and pitch,
 * while tests that call ListenToEngine render samples and measure their frequency or peak. The
 * fixture spawns a player with one feedback, to which a test gives a clip before it calls Play.
 */
#include "engine/audio/feedback_player.h"

#include "support/engine_fixture.h"
#include "support/loopback.h"
#include "support/tones.h"

namespace engine {
namespace {

using support::Frequency;
using support::Peak;
using Played = support::FakeDevices::PlayedSound;

class FeedbackPlayerTest : public support::EngineFixture {
protected:
    static std::shared_ptr<AudioClip> ClipOf(platform::Sound sound) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = "tone";
        clip->sound = std::move(sound);
        return clip;
    }

    FeedbackPlayer& player = Spawn<FeedbackPlayer>();
    SoundFeedback& feedback = player.AddSound();
};

TEST_F(FeedbackPlayerTest, EachFeedbackWithAClipPlaysAtItsVolumeTimesTheIntensity) {
    feedback.clip = ClipOf(support::Tone(440, 0.1));
    feedback.volume = 0.5f;
    feedback.minPitch = feedback.maxPitch = 0.9f;
    player.AddSound();

    player.Play({}, 0.5f);

    EXPECT_EQ(player.FirstSound(), &feedback);
    // Volume 0.5 times intensity 0.5 gives 0.25, and equal pitch bounds leave 0.9 as the one
    // choice. The second feedback has no clip, so it adds no entry.
    EXPECT_THAT(devices.sounds, testing::ElementsAre(Played{"tone", 0.25f, 0.9f}));
}

TEST_F(FeedbackPlayerTest, PitchTwoIsHeardAnOctaveHigherUntilThePlayerIsDestroyed) {
    platform::LoopbackAudio& audio = support::ListenToEngine();
    feedback.clip = ClipOf(support::Tone(440, 2));
    feedback.minPitch = feedback.maxPitch = 2;

    player.Play({}, 1);
    // The sound already started must go on without the feedback's hold on the clip.
    feedback.clip = nullptr;
    // At pitch 2 the two-second clip lasts one second, so the destruction below meets it halfway
    // and the silence can't come from its natural end.
    EXPECT_NEAR(Frequency(audio.Render(0.5f)), 880, 3);

    player.Owner().Destroy();
    RunFrames();
    audio.Render(0.05f);
    EXPECT_LT(Peak(audio.Render(0.1f)), 0.001f);
}

TEST_F(FeedbackPlayerTest, ItsSoundsEndAsItsDestructionBeginsWhetherItWasCreatedOrNot) {
    platform::LoopbackAudio& audio = support::ListenToEngine();
    feedback.clip = ClipOf(support::Tone(440, 2));
    const Ref<SoundFeedback> kept = &feedback;  // As a requester keeps the sound it plays often.
    player.Play({}, 1);
    audio.Render(0.05f);

    player.Owner().DestroyNow();
    EXPECT_FALSE(kept);
    audio.Render(0.05f);
    EXPECT_LT(Peak(audio.Render(0.1f)), 0.001f);
    feedback.Play(1);  // Through a pointer still good within the frame.
    audio.Render(0.05f);
    EXPECT_LT(Peak(audio.Render(0.1f)), 0.001f);

    SceneObject& inactive =
        Scene().AddChild("Inactive", [](SceneObject& object) { object.SetActive(false); });
    // A player under an inactive object must end its sounds on destruction too.
    const Ref<SoundFeedback> unborn = &inactive.Add<FeedbackPlayer>().AddSound();
    inactive.DestroyNow();
    EXPECT_FALSE(unborn);
}

TEST_F(FeedbackPlayerTest, FiftySoundsOverlapAndOneMoreCutsOffTheOldest) {
    platform::LoopbackAudio& audio = support::ListenToEngine();
    const auto tone = ClipOf(support::Tone(440, 2));
    // A tone of 0 Hz takes up a voice without adding to the peak.
    const auto silence = ClipOf(support::Tone(0, 2));
    const auto play = [&](const std::shared_ptr<AudioClip>& clip, int times) {
        feedback.clip = clip;
        for (int count = 0; count < times; ++count) {
            player.Play({}, 1);
        }
        audio.Render(0.05f);
        return Peak(audio.Render(0.05f));
    };

    play(silence, 7);
    play(tone, 1);
    // The tone and the 49 after it make fifty, so it still sounds as the oldest of them. The next
    // play cuts it off.
    EXPECT_GT(play(silence, 49), 0.3f);
    EXPECT_LT(play(silence, 1), 0.001f);
}

}  // namespace
}  // namespace engine
