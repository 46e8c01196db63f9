#pragma once

#include <string_view>

#include "platform/haptics.h"
#include "presentation/feedback/feedback_singleton.h"

namespace Game::Scripts::Feedbacks {

/// Keeps the vibration switch, and offers a vibration for each kind of moment. No event is bound to
/// any of them, so the game itself never vibrates.
class GameHapticManager : public FeedbackSingleton<GameHapticManager> {
public:
    static constexpr std::string_view KEY_VIBRATE_TOGGLE = "KEY_VIBRATE_TOGGLE";

    static bool GetVibrateToggle() { return GetToggle(KEY_VIBRATE_TOGGLE); }

    void Init() override;

    /// Throttled.
    void OnACellCollectedCallback(float fillPercent);
    void OnCollectorFull() const { Vibrate(Preset::MediumImpact); }
    void OnTransporterMoveStartCallback() const { Vibrate(Preset::LightImpact); }
    void OnBonusDockUnlockCallback() const { Vibrate(Preset::MediumImpact); }
    void OnStickClickedCallback() const { Vibrate(Preset::SoftImpact); }
    void OnCellCollectorDisappearCallback() const { Vibrate(Preset::MediumImpact); }
    void OnGameOverCallback(bool isGameOver, bool isWin) const;
    void PlayButtonClickHaptic() const { Vibrate(Preset::Selection); }
    void OnIceBlockerValueChangedCallback() const { Vibrate(Preset::Success); }

private:
    using Preset = platform::HapticPreset;

    void OnVibrateToggleCallback(bool isOn);
    void Vibrate(Preset preset) const;
    /// With a duration, a constant vibration of that length in place of the preset.
    engine::Routine DelayShake(float shakeForce, float delay, Preset hapticType,
                               float duration) const;

    bool vibrateOn = true;
};

}  // namespace Game::Scripts::Feedbacks
