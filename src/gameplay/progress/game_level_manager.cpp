/*
 * Begins a play by reading the saved level, counting the play and handing the start to
 * onLoadLevelAsync, or starting at once when nobody listens. The level's data comes back through
 * OnLevelDataLoaded, which keeps it and announces the level. The number lives in the settings, and
 * currentLevel is a copy that is refreshed by each read or write made here.
 */
#include "gameplay/progress/game_level_manager.h"

#include "engine/store/settings.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/user_game_level_data_controller.h"

namespace Game::Scripts::LevelSystem {

using Core::Board::BoardGenerator;
using Core::Gameplay::Managers::GameController;

int GameLevelManager::CurrentLevel() {
    // The read also updates the copy, which OnLevelDataLoaded and OnGameOver use without going to
    // the store.
    return *currentLevel = engine::Settings::Get().GetInt(KEY_CURRENT_LEVEL, 1);
}

int GameLevelManager::SetCurrentLevel(int level) {
    engine::Settings::Get().SetInt(KEY_CURRENT_LEVEL, level);
    return *currentLevel = level;
}

GameDifficulty GameLevelManager::CurrentLevelDifficulty() const {
    return levelData ? levelData->difficulty : GameDifficulty::Easy;
}

int GameLevelManager::CurrentLevelMoveCount() const {
    return levelData ? levelData->moveCount : 40;
}

void GameLevelManager::OnEnable() {
    RegisterCallback();
}

void GameLevelManager::RegisterCallback() {
    Listen(this, GameController::OnGameOver, &GameLevelManager::OnGameOver);
    Listen(this, GameController::OnPlayAbandoned, &GameLevelManager::CancelPendingDialog);
    // Early: a play's level is loaded, with all that its loading tells, before the others hear
    // that the play begins (the sound of a feature's announcement comes before the start's).
    Listen(this, GameController::OnGameBegin, &GameLevelManager::OnGameInitialized,
           {.turn = engine::Turn::Early});
    Listen(this, BoardGenerator::OnLevelDataLoaded, &GameLevelManager::OnLevelDataLoaded);
}

void GameLevelManager::OnGameInitialized() {
    if (confestiHolder) confestiHolder->SetActive(false);
    LoadLevelConfig();
}

void GameLevelManager::LoadLevelConfig() {
    const int level = CurrentLevel();
    // Counted before the level is asked for, so a play whose loading fails is counted too.
    UserGameLevelDataController::Instance()->datas.JoinGame(level, *dev_cacheLastLevel);

    const std::function<void()> startGame = [] { GameController::I()->StartGame(); };
    // With a handler, the play starts when startGame is called from there, which lets the load
    // finish first.
    if (onLoadLevelAsync.HasHandlers()) {
        onLoadLevelAsync.Raise(level, startGame);
    } else {
        startGame();
    }
}

void GameLevelManager::NextLevel() {
    GameController::I()->Clear();
    LoadLevelConfig();
}

void GameLevelManager::OnLevelDataLoaded(const Core::Board::LevelDataPtr& data) {
    // Stored before the event, so a handler that asks for the difficulty or the move count gets
    // those of the new level.
    levelData = data;
    onSetupLevel.Raise(*currentLevel);
}

}  // namespace Game::Scripts::LevelSystem
