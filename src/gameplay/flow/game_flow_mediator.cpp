/*
 * Folds a level number into a file number, passes it to the board generator and reports the
 * outcome through two events.
 */
#include "gameplay/flow/game_flow_mediator.h"

#include "engine/core/clock.h"

namespace Core::Flow {

void GameFlowMediator::OnCreate() {
    MonoSingleton::OnCreate();
    // An unregistered copy leaves the clock alone.
    if (!IsRegistered()) return;

    engine::Clock::Get().verticalSync = false;
    engine::Clock::Get().targetFrameRate = 60;
    ResolveReferences();
}

void GameFlowMediator::ResolveReferences() {
    if (!boardGenerator) boardGenerator = engine::World::Get().Find<Board::BoardGenerator>();
}

int GameFlowMediator::FileIndexOf(int level) const {
    // With the defaults, level 30 stays 30, 31 becomes 1 + 5 = 6, 59 becomes 34 and 60 becomes 5.
    // The second test also keeps the remainder from dividing by zero.
    if (level <= maxLevelConfigurate || maxLevelConfigurate <= 0) return level;
    return engine::SaturatingAdd((level - maxLevelConfigurate) % maxLevelConfigurate,
                                 tutorialLevelThreshold);
}

void GameFlowMediator::LoadAndSetupLevel(int levelIndex) {
    ResolveReferences();
    const int fileIndex = FileIndexOf(levelIndex);
    currentLevelIndex = fileIndex;
    if (boardGenerator) boardGenerator->LoadAndGenerateLevelSync(fileIndex);

    // Without a generator both events still go out, carrying null.
    const Board::LevelDataPtr data = boardGenerator ? boardGenerator->CurrentLevelData() : nullptr;
    OnLevelSetupCompleted.Raise(data);
    OnLevelReady.Raise(data);
    if (boardGenerator) {
        engine::log::Info("[GameFlowMediator] Level {} setup completed successfully.", fileIndex);
    }
}

}  // namespace Core::Flow
