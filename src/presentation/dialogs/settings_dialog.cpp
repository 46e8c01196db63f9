/*
 * Shows the settings with their stored values and passes sign-in requests on to listeners.
 * ShowDialog activates the object, fills in the version and the switches, and then starts the
 * animation. BlockerEveryThing is switched on for the show and off as soon as a hide begins, so
 * the two calls must stay paired.
 */
#include "presentation/dialogs/settings_dialog.h"

#include "engine/assets/resources.h"
#include "engine/core/devices.h"
#include "engine/ui/label.h"
#include "foundation/blocker_every_thing.h"
#include "platform/application_info.h"
#include "presentation/dialogs/settings_toggle.h"
#include "presentation/dialogs/web_page_configs.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/feedback/game_haptic_manager.h"
#include "presentation/feedback/sound_handler.h"

namespace Game::Scripts::Dialogs {
namespace {

namespace log = engine::log;

void OpenPrivacyPage() {
    const auto pages = engine::Resources::Get().Load<WebPageConfigs>(WebPageConfigs::PATH);
    // Either failure is only logged, and the dialog stays as it is.
    if (!pages) {
        log::Error("Could not open the privacy page: {} is missing.", WebPageConfigs::PATH);
    } else if (!engine::Devices::Get().browser->OpenPage(pages->privacyPolicy)) {
        log::Error("Could not open the privacy page at '{}'.", pages->privacyPolicy);
    }
}

}  // namespace

engine::Ref<SettingsDialog> SettingsDialog::ShowDialog() {
    // Find also returns a dialog that is already showing, unlike FindAndActivate. A second call
    // therefore refreshes its contents and plays the show again.
    auto* dialog = Find<SettingsDialog>();
    if (!dialog) return nullptr;

    BlockerEveryThing::Block(true);
    dialog->Owner().SetActive(true);
    dialog->ParseData();
    dialog->ShowStoredSwitches();
    dialog->AnimationShow();
    return dialog;
}

void SettingsDialog::CloseDialog() {
    // This is raised for closes from code as well, such as a level jump in DevSettingPanel.
    ButtonFeedback::onButtonClick.Raise();
    BlockerEveryThing::Block(false);
    AnimationHide();
}

void SettingsDialog::ParseData() {
    txtVersion->SetText(fmt::format("Version: {}", platform::ApplicationVersion()));
}

void SettingsDialog::ShowStoredSwitches() const {
    using Feedbacks::GameHapticManager;
    using Feedbacks::SoundHandler;

    // Each toggle may be absent. The values are read at every show, so the switches follow changes
    // made while the dialog was closed.
    if (musicToggle) musicToggle->ParseData(SoundHandler::GetMusicToggle());
    if (soundFxToggle) soundFxToggle->ParseData(SoundHandler::GetSoundToggle());
    if (vibrationToggle) vibrationToggle->ParseData(GameHapticManager::GetVibrateToggle());
}

void SettingsDialog::AnimationShow() {
    constexpr float PAUSE = 0.1f;

    BlockerEveryThing::Block(true);
    // During the pause the panel has its full size but alpha 0. The callback then sets its scale
    // to 0, without which GrowPanel would have nothing to grow. With the start delay the show
    // takes about 0.001 + 0.1 + 0.2 = 0.301 seconds.
    panel->SetLocalScale(1);
    SetAlpha(0);
    BeginShow()
        .AppendInterval(PAUSE)
        .AppendCallback([this] { panel->SetLocalScale(0); })
        .Append(GrowPanel())
        .Join(FadeTo(1));
}

void SettingsDialog::AnimationHide() {
    BlockerEveryThing::Block(false);
    Dialog::AnimationHide();
}

void SettingsDialog::PrivacyPolicyHandler() {
    log::Info("Privacy policy!");
    OpenPrivacyPage();
}

void SettingsDialog::TermsOfServiceHandler() {
    log::Info("Terms of service!");
    OpenPrivacyPage();
}

void SettingsDialog::FacebookSignInHandler() {
    log::Info("Sign in via Facebook!");
    onLinkAccountCallback.Raise("Facebook");
}

void SettingsDialog::EmailSignInHandler() {
    log::Info("Sign in via email!");
    // Listeners tell the sign-in methods apart by this text alone, and here it is "Mail", not
    // "Email". A change must be made on both sides.
    onLinkAccountCallback.Raise("Mail");
}

void SettingsDialog::AppleSignInHandler() {
    log::Info("Sign in via apple!");
    onLinkAccountCallback.Raise("Apple");
}

void SettingsDialog::GoogleSignInHandler() {
    log::Info("Sign in via google!");
    onLinkAccountCallback.Raise("Google");
}

void SettingsDialog::SwichAccountsHandler() {
    log::Info("Switch account!");
}

void SettingsDialog::GuestModeHandler() {
    log::Info("Guest mode!");
}

void SettingsDialog::ClearCacheHandler() {
    log::Info("Clear cache!");
}

void SettingsDialog::DeleteAccountHandler() {
    log::Info("Delete account!");
}

}  // namespace Game::Scripts::Dialogs
