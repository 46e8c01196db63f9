/*
 * Checks which game events vibrate, with the stored switch off and on, by reading the presets that
 * reached the device.
 */
#include "presentation/feedback/game_haptic_manager.h"

#include "presentation/dialogs/settings_dialog.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::Feedbacks {
namespace {

using GameHapticManagerTest = support::EngineFixture;
using Preset = platform::HapticPreset;

TEST_F(GameHapticManagerTest, VibratesOnlyWhileTheSwitchIsExactlyOneAndThrottlesCells) {
    // 2 is neither on nor off, and must count as off.
    engine::Settings::Get().SetInt("KEY_VIBRATE_TOGGLE", 2);
    auto& haptics = Spawn<GameHapticManager>();
    // With the switch on, this gives four presets: the second cell falls in the same frame as the
    // first and is dropped, and a game over whose first argument is false gives none.
    const auto callAll = [&] {
        haptics.OnACellCollectedCallback(0);
        haptics.OnACellCollectedCallback(0);
        haptics.OnGameOverCallback(false, true);
        haptics.OnGameOverCallback(true, true);
        haptics.OnGameOverCallback(true, false);
        haptics.PlayButtonClickHaptic();
    };
    callAll();
    EXPECT_THAT(devices.presets, testing::IsEmpty());

    Dialogs::SettingsDialog::OnToggleHaptics.Raise(true);
    EXPECT_EQ(engine::Settings::Get().GetInt("KEY_VIBRATE_TOGGLE"), 1);
    callAll();
    // Four frames are enough for the throttle to let the next cell through.
    RunFrames(4);
    haptics.OnACellCollectedCallback(0);
    EXPECT_THAT(devices.presets,
                testing::ElementsAre(Preset::LightImpact, Preset::Success, Preset::Failure,
                                     Preset::Selection, Preset::LightImpact));
}

}  // namespace
}  // namespace Game::Scripts::Feedbacks
