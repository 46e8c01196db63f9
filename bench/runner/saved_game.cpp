#include "runner/saved_game.h"

#include "engine/store/settings.h"
#include "gameplay/progress/game_level_manager.h"
#include "playtest/driver/driver.h"
#include "probe/records.h"

namespace bench {

using Game::Scripts::LevelSystem::GameLevelManager;

SavedGame::SavedGame(int level) {
    engine::Settings(Folder()).SetInt(GameLevelManager::KEY_CURRENT_LEVEL, level);
}

engine::RuntimeConfig SavedGame::Config() const {
    return {.assetsFolder = playtest::Driver::BuiltAssets(),
            .dataFolder = Folder(),
            .screenSize = {WINDOW_WIDTH, WINDOW_HEIGHT}};
}

int SavedGame::Level() const {
    return engine::Settings(Folder()).GetInt(GameLevelManager::KEY_CURRENT_LEVEL);
}

}  // namespace bench
