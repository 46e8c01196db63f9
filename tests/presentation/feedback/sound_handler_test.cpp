/*
 * Drives the sound handler through its callbacks and reads what reached the audio device: clip,
 * gain and pitch. Clips load over frames, so most tests take their handler from `Preloaded`, while
 * one plays before loading on purpose. Timing is checked by counting the frames that sound, where
 * 60 frames make a second. The last tests cover missing clips, a feedback set up in the scene, and
 * the table of clips.
 */
#include "presentation/feedback/sound_handler.h"

#include <functional>
#include <set>

#include "engine/audio/feedback_player.h"
#include "foundation/loader_utility.h"
#include "presentation/dialogs/settings_dialog.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/feedback/sound_configs.h"
#include "presentation/feedback/sound_key.h"
#include "support/assets_fixture.h"

namespace Game::Scripts::Feedbacks {
namespace {

using support::Lines;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class SoundHandlerTest : public support::AssetsFixture {
protected:
    // The frames let the clips load. Without them a play would wait for its clip, and a check
    // right after the call would find nothing.
    SoundHandler& Preloaded() {
        auto& handler = Spawn<SoundHandler>();
        RunFrames();
        return handler;
    }

    /// The frames, counted from 1, in which something is played.
    std::vector<int> SoundingFrames(int count) {
        // Taking the names empties the device's list, so each sound counts in one frame. One that
        // was played just before the call counts in frame 1.
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            RunFrames();
            if (!devices.TakeSoundNames().empty()) frames.push_back(frame);
        }
        return frames;
    }
};

TEST_F(SoundHandlerTest, EachHandlerPlaysItsClipAtItsVolumeTimesTheStoredOne) {
    using H = SoundHandler;
    struct Case {
        std::function<void(H&)> call;
        const char* clip;
        float gain = 1;
        float pitch = 1;
    };
    const std::vector<Case> cases{
        {[](H& h) { h.OnACellCollectedCallback(0.25f); }, "GetIn", 0.55f, 0.9f},
        {[](H& h) { h.OnACellCollectedToBoosterDockCallback(1); }, "SFX_Collect_Bright_1", 1, 1.2f},
        {&H::OnCollectorTakeOffCallback, "SFX_Collect_Bright_1"},
        {&H::OnFxItemSpawn, "SFX_Collect_Bright_1", 0.5f},
        {&H::OnCellCollectorReadyCollectCallback, "SFX_Collect_Soft_1"},
        {&H::OnStickClickedSuccessCallback, "AudioClip_Transfer_FirstTap", 0.5f, 0.5f},
        {&H::OnStickClickedFailCallback, "SFX_Object_Merge_Fail_1"},
        {&H::OnCatDespawnCompleteCallback, "correct"},
        {&H::OnStickGrindedCallback, "SFX_Object_Rattle_Pop_"},
        {&H::OnStickTransferCompleteCallback, "Item_Fill_01", 0.5f},
        {&H::OnTransporterHiddenVisibleCallback, "AudioClip_HiddenKnit_BecameVisible", 0.5f},
        {[](H& h) { h.OnCellMoveCallback(0); }, "Voice_Horn_", 0.2f, 0.9f},
    };
    // Half volume, so a clip with a gain of 0.55 must reach the device with 0.275.
    engine::Settings::Get().SetFloat("KEY_SOUND", 0.5f);
    H& handler = Preloaded();

    for (const Case& each : cases) {
        each.call(handler);
        // The list is emptied for the next case. The names are matched by their beginning, since
        // some callbacks choose among numbered clips.
        EXPECT_THAT(std::exchange(devices.sounds, {}),
                    ElementsAre(FieldsAre(StartsWith(each.clip), FloatEq(each.gain / 2),
                                          FloatEq(each.pitch))));
        // Some sounds are throttled, so a few frames pass before the next case.
        RunFrames(4);
    }
}

TEST_F(SoundHandlerTest, NumberedClipsCoverTheirRangesAndTheJumpVoicesGoRound) {
    SoundHandler& handler = Preloaded();
    // The clips are chosen by chance, and 200 rounds make it very unlikely that one of the 14 is
    // never heard.
    for (int i = 0; i < 200; ++i) {
        handler.OnStickGrindedCallback();
        handler.OnCellMoveCallback(i);
    }
    const Lines played = devices.TakeSoundNames();
    EXPECT_THAT(std::set(played.begin(), played.end()), SizeIs(3 + 11));

    // Of these 71 ids, 13 give a voice. That is one more than the 12 voices, so the last shows the
    // return to the first.
    for (int id = -9; id <= 61; ++id) {
        handler.OnCellJumpCompleteCallback(id);
    }
    const Lines voices = devices.TakeSoundNames();
    ASSERT_THAT(voices, SizeIs(13));
    EXPECT_EQ(voices[11], "Voice_Horn_12");
    EXPECT_EQ(voices[12], "Voice_Horn_1");
}

TEST_F(SoundHandlerTest, RepeatsKeepTheirTimeAndRapidSoundsAreThrottled) {
    SoundHandler& handler = Preloaded();
    // Three plays, 18 frames or 0.3 s apart.
    handler.OnStartShowConfettiCallback();
    EXPECT_THAT(SoundingFrames(90), ElementsAre(1, 19, 37));
    handler.DelayPlaySound(0.5f, SoundKey::CatJump);
    EXPECT_THAT(SoundingFrames(90), ElementsAre(30));
    // Four plays spread over 1 s come 15 frames apart, and the delay of 0.1 s puts the first in
    // frame 6.
    handler.LoopPlayerSoundCounter(4, 1, 0.1f);
    EXPECT_THAT(SoundingFrames(90), ElementsAre(6, 21, 36, 51));
    // A thousand plays in 0.52 s would sound in each of some 31 frames, but the throttle lets 10
    // through.
    handler.LoopPlayerSoundCounter(1000, 0.52f, 0);
    EXPECT_THAT(SoundingFrames(90), SizeIs(10));
    // No plays, or no time to spread them over, must end quietly with no sound.
    handler.LoopPlayerSoundCounter(0, 1, 0);
    handler.LoopPlayerSoundCounter(5, 0, 0);
    EXPECT_THAT(SoundingFrames(90), IsEmpty());

    // 120 calls in one second must leave 15 to 20 sounds.
    for (int frame = 0; frame < 60; ++frame) {
        handler.OnACellCollectedCallback(0);
        handler.OnACellCollectedToBoosterDockCallback(0);
        RunFrames();
    }
    EXPECT_THAT(devices.sounds, SizeIs(testing::AllOf(testing::Ge(15), testing::Le(20))));
}

TEST_F(SoundHandlerTest, PlaysThatWaitForTheirClipOutliveTheSwitchButNotTheHandler) {
    // No frame is run here, so the clips are not loaded yet and the plays have to wait.
    auto& handler = Spawn<SoundHandler>();
    handler.PlayButtonClick();
    handler.PlayButtonClick();
    // The two clicks before this are kept and sound after the next frame. The click and the
    // unknown name after it are dropped at the call, so the name is not even looked up.
    Dialogs::SettingsDialog::OnToggleSoundFxs.Raise(false);
    handler.PlayButtonClick();
    handler.PlayThisPoolFeedback("never loaded, so never missed");
    EXPECT_THAT(devices.sounds, IsEmpty());
    RunFrames();
    EXPECT_THAT(devices.TakeSoundNames(), SizeIs(2));

    Restart();
    auto& doomed = Spawn<SoundHandler>();
    doomed.PlayButtonClick();
    doomed.Owner().DestroyNow();
    // The waiting click must go with its handler, and the handler must no longer listen to
    // buttons.
    ButtonFeedback::onButtonClick.Raise();
    EXPECT_THAT(SoundingFrames(3), IsEmpty());
}

TEST_F(SoundHandlerTest, AMissingClipIsReportedOnceForEachLoadAndTriedAgain) {
    // The one listed clip has no file behind it, so the preload already fails with a warning of
    // its own.
    UseCatalogue(R"({"addresses": {"Gone": {"file": "gone.wav", "labels": ["GameSound"]}}})");
    SoundHandler& handler = Preloaded();
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Failed to preload sounds: ")));

    // Two plays before a frame share one load and so one warning. The second "Gone" warns again,
    // which shows that the failure was not remembered. "Unlisted" is not in the catalogue at all.
    for (const char* name : {"Gone", "Gone", "Unlisted"}) {
        handler.PlayThisPoolFeedback(name);
        handler.PlayThisPoolFeedback(name);
        EXPECT_THAT(SoundingFrames(2), IsEmpty());
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(SoundHandlerTest, AFeedbackThatTheSceneConfiguredIsUsed) {
    SoundHandler& handler = Preloaded();
    // The feedback's own volume of 0.5 is kept and multiplied by the stored 0.25, which gives the
    // 0.125 below.
    handler.Owner().AddChild("PoolFeedbacks").Add<engine::FeedbackPlayer>().AddSound().volume =
        0.5f;
    handler.OnSoundVolumeChangeCallback(0.25f);
    handler.PlayButtonClick();

    EXPECT_THAT(devices.sounds, ElementsAre(FieldsAre(SoundKey::ButtonClick, 0.125f, 1)));
    EXPECT_EQ(SoundHandler::GetSoundVolume(), 0.25f);
}

TEST_F(SoundHandlerTest, TheSoundTableFindsItsClipsByName) {
    Spawn<LoaderUtility>();
    const auto table = SoundConfigs::Instance();
    ASSERT_TRUE(table);

    EXPECT_EQ(table->GetAudioByName(SoundKey::Confetti)->name, SoundKey::Confetti);
    // This lookup needs the whole name, so a mere beginning finds nothing, while the one below
    // takes any part of a name and can return several clips.
    EXPECT_FALSE(table->GetAudioByName("SFX"));
    EXPECT_THAT(table->GetSoundsContainsName("UI_Click"),
                ElementsAre(SoundKey::ButtonClick, SoundKey::TransferCoin));
}

}  // namespace
}  // namespace Game::Scripts::Feedbacks
