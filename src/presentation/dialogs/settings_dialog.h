#pragma once

#include <string_view>

#include "engine/events/event.h"
#include "presentation/dialogs/dialog.h"

class SettingsToggle;

namespace engine {
class Label;
}

namespace Game::Scripts::Dialogs {

/// The player's three switches, the web pages and the version. It stores nothing: it announces each
/// change to whoever keeps that switch. The play goes on beneath it.
class SettingsDialog : public Dialog {
public:
    static inline engine::Event<bool> OnToggleMusics;
    static inline engine::Event<bool> OnToggleSoundFxs;
    static inline engine::Event<bool> OnToggleHaptics;
    /// With the provider whose sign-in was asked for.
    static inline engine::Event<std::string_view> onLinkAccountCallback;

    engine::Ref<engine::Label> txtVersion;
    engine::Ref<SettingsToggle> musicToggle;
    engine::Ref<SettingsToggle> soundFxToggle;
    engine::Ref<SettingsToggle> vibrationToggle;
    engine::Ref<engine::SceneObject> gRestorePurchase;

    /// Shows it afresh, even if it is open or closing, and blocks the input beneath it until it is
    /// closed. Empty if the scene has none.
    static engine::Ref<SettingsDialog> ShowDialog();
    void CloseDialog();
    /// Writes the version line.
    void ParseData();

    void OnMusicSettingsChanged(bool isOn) { OnToggleMusics.Raise(isOn); }
    void OnSoundFxSettingsChanged(bool isOn) { OnToggleSoundFxs.Raise(isOn); }
    void OnVibrationSettingsChanged(bool isOn) { OnToggleHaptics.Raise(isOn); }

    void PrivacyPolicyHandler();
    /// The privacy page holds the terms too.
    void TermsOfServiceHandler();

    // The game has no accounts, so the scene gives these no buttons.
    void FacebookSignInHandler();
    void EmailSignInHandler();
    void AppleSignInHandler();
    void GoogleSignInHandler();
    void SwichAccountsHandler();
    void GuestModeHandler();
    void ClearCacheHandler();
    void DeleteAccountHandler();
    void ChangeLanguageHandler() {}
    void ChangeNameHandler() {}
    void ShowDevPanelHandler() {}
    void RestorePurchaseHandler() {}

protected:
    void AnimationShow() override;
    void AnimationHide() override;

private:
    void ShowStoredSwitches() const;
};

}  // namespace Game::Scripts::Dialogs
