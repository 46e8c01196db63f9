/*
 * Prepares a temporary data folder from which the game starts at a chosen level, and reads the
 * level back after play. The settings store in that folder is the only link between this class and
 * the game.
 */
#include "runner/saved_game.h"

#include "engine/store/settings.h"
#include "gameplay/progress/game_level_manager.h"
#include "playtest/driver/driver.h"
#include "presentation/tutorial/user_tutorial_data.h"
#include "probe/records.h"

namespace bench {

using Game::Scripts::LevelSystem::GameLevelManager;
using Game::Scripts::Tutorial::UserTutorialData;

/// Every step taught, so that no hint covers a board.
constexpr auto LEARNT = R"({"completedStep":[],"completedSteps":)"
                        R"(["FirstTutorialStep","ZoomTutorialStep","PortalTutorialStep"]})";

SavedGame::SavedGame(int level) {
    // Local to the constructor, so this store is closed before a game can open the folder.
    engine::Settings settings(Folder());
    settings.SetInt(GameLevelManager::KEY_CURRENT_LEVEL, level);
    settings.SetString(UserTutorialData::KEY, LEARNT);
}

engine::RuntimeConfig SavedGame::Config() const {
    return {.assetsFolder = playtest::Driver::BuiltAssets(),
            .dataFolder = Folder(),
            .screenSize = {WINDOW_WIDTH, WINDOW_HEIGHT}};
}

int SavedGame::Level() const {
    // Opened afresh on each call, to read what the last game stored and not the level first given.
    return engine::Settings(Folder()).GetInt(GameLevelManager::KEY_CURRENT_LEVEL);
}

}  // namespace bench
