/*
 * Changes the saved level by a typed number or by one step, then restarts play on it. The three
 * click handlers meet in GoToLevel, which must store the level before OnLoadLevel reloads the
 * world, because the reload starts whatever level is saved.
 */
#include "presentation/dialogs/dev_setting_panel.h"

#include <locale>
#include <optional>
#include <sstream>

#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/dialogs/settings_dialog.h"

namespace Game::Scripts::Dialogs {
namespace {

using LevelSystem::GameLevelManager;

/// Allows a sign, and spaces on either side.
std::optional<int> ParseWholeNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    int number = 0;
    char rest = 0;
    // The second read skips spaces and succeeds only if something else is left, which rejects the
    // text. So " -7 " gives -7, while "12a" and "1.5" give nothing, as do empty text and a number
    // too large for an int.
    if (!(stream >> number) || stream >> rest) return std::nullopt;
    return number;
}

}  // namespace

void DevSettingPanel::OnEnable() {
    Owner().SetActive(false);
    if (toggleGreyFloor) toggleGreyFloor->SetOn(*UseGreyFloor);
}

void DevSettingPanel::ClickJumpLevel() {
    if (!iptLevel) return;
    if (const auto level = ParseWholeNumber(iptLevel->text)) {
        GoToLevel(*level);
    } else {
        engine::log::Error("Invalid level input");
    }
}

void DevSettingPanel::ClickNextLevel() {
    GoToLevel(engine::SaturatingAdd(GameLevelManager::CurrentLevel(), 1));
}

void DevSettingPanel::ClickPreviousLevel() {
    GoToLevel(engine::SaturatingSubtract(GameLevelManager::CurrentLevel(), 1));
}

void DevSettingPanel::GoToLevel(int level) {
    GameLevelManager::Instance()->SetCurrentLevel(level);
    OnLoadLevel();
}

void DevSettingPanel::OnLoadLevel() {
    Core::Gameplay::Managers::GameController::I()->ReloadGameWorld();
    if (auto* settings = engine::World::Get().Find<SettingsDialog>()) settings->CloseDialog();
}

}  // namespace Game::Scripts::Dialogs
