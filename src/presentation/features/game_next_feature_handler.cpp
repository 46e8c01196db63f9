/*
 * At each game start, looks up the current level in the feature table and opens the dialog if that
 * level unlocks something. With no table or no feature found, the game simply goes on.
 */
#include "presentation/features/game_next_feature_handler.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/features/game_next_feature_dialogs.h"

namespace Game::Scripts::NextFeatures {

using Core::Gameplay::Managers::GameController;

void GameNextFeatureHandler::OnEnable() {
    Listen(this, GameController::OnGameStart, &GameNextFeatureHandler::OnGameStart);
}

void GameNextFeatureHandler::OnGameStart() {
    const auto table = GameNextFeatureConfigs::Instance();
    if (!table) return;

    const GameNextFeatureConfig* config = nullptr;
    float progress = 0;
    float previousProgress = 0;
    bool unlocks = false;
    const int level = LevelSystem::GameLevelManager::CurrentLevel();
    if (table->TryGetFeatureConfig(level, config, progress, previousProgress, unlocks) && unlocks) {
        // `config` points into the table, but ParseData takes a copy, so the pointer is needed
        // only during this call.
        GameNextFeatureDialogs::CheckAndShowDialog(*config);
    }
}

}  // namespace Game::Scripts::NextFeatures
