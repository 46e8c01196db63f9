/*
 * Plays haptic presets for game moments, subject to one switch. Init reads the switch from the
 * settings into vibrateOn, and the settings dialog's event then updates both together.
 */
#include "presentation/feedback/game_haptic_manager.h"

#include "engine/core/devices.h"
#include "presentation/dialogs/settings_dialog.h"

namespace Game::Scripts::Feedbacks {

using Dialogs::SettingsDialog;

void GameHapticManager::Init() {
    FeedbackSingleton::Init();
    vibrateOn = GetVibrateToggle();
    Listen(this, SettingsDialog::OnToggleHaptics, &GameHapticManager::OnVibrateToggleCallback);
}

void GameHapticManager::OnVibrateToggleCallback(bool isOn) {
    vibrateOn = isOn;
    SetToggle(KEY_VIBRATE_TOGGLE, isOn);
}

void GameHapticManager::OnACellCollectedCallback(float /*fillPercent*/) {
    // The switch is tested first, so a vibration that is turned off doesn't use up the throttle's
    // interval.
    if (vibrateOn && PassThrottle()) Vibrate(Preset::LightImpact);
}

void GameHapticManager::OnGameOverCallback(bool isGameOver, bool isWin) const {
    if (isGameOver) Vibrate(isWin ? Preset::Success : Preset::Failure);
}

void GameHapticManager::Vibrate(Preset preset) const {
    if (vibrateOn) engine::Devices::Get().haptics->Play(preset);
}

engine::Routine GameHapticManager::DelayShake(float /*shakeForce*/, float delay, Preset hapticType,
                                              float duration) const {
    // The switch is read after the wait, so turning vibration off during the delay silences this
    // one too.
    co_await engine::Delay(delay);
    if (duration <= 0) {
        Vibrate(hapticType);
    } else if (vibrateOn) {
        engine::Devices::Get().haptics->PlayConstant(1, 1, duration);
    }
}

}  // namespace Game::Scripts::Feedbacks
