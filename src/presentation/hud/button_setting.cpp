/*
 * Shows or hides its own object each time a level is set up, by that level's number, and answers a
 * click by raising the shared button event before it opens the settings dialog.
 */
#include "presentation/hud/button_setting.h"

#include "gameplay/progress/game_level_manager.h"
#include "presentation/dialogs/settings_dialog.h"
#include "presentation/feedback/button_feedback.h"

namespace Game::Scripts::UI {

void ButtonSetting::OnStart() {
    Listen(this, LevelSystem::GameLevelManager::onSetupLevel, &ButtonSetting::OnStartGame);
}

void ButtonSetting::OnStartGame(int level) {
    constexpr int FIRST_LEVEL_SHOWN = 3;
    Owner().SetActive(level >= FIRST_LEVEL_SHOWN);
}

void ButtonSetting::ClickButton() {
    ButtonFeedback::onButtonClick.Raise();
    Dialogs::SettingsDialog::ShowDialog();
}

}  // namespace Game::Scripts::UI
