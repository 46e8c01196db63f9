#pragma once

#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "gameplay/board/board_generator.h"

namespace Core::Flow {

/// Maps a level number to a level file, and asks the board generator for it.
class GameFlowMediator : public MonoSingleton<GameFlowMediator> {
public:
    /// Both are raised right after each request, with whatever data the generator holds by then:
    /// the previous level's, or none, while a first load is still running.
    static inline engine::Event<Board::LevelDataPtr> OnLevelSetupCompleted;
    engine::Event<Board::LevelDataPtr> OnLevelReady;

    engine::Ref<Board::BoardGenerator> boardGenerator;
    /// Higher level numbers go round as many files, from file `tutorialLevelThreshold` on. With 0
    /// or less no number is folded back.
    int maxLevelConfigurate = 30;
    int tutorialLevelThreshold = 5;

    engine::Ref<Board::BoardGenerator> BoardGenerator() const { return boardGenerator; }
    /// The level file last asked for.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { currentLevelIndex = index; }

    void LoadAndSetupLevel(int levelIndex);
    void LoadCurrentLevel() { LoadAndSetupLevel(currentLevelIndex); }
    void ResolveReferences();

protected:
    void OnCreate() override;

private:
    int FileIndexOf(int level) const;

    int currentLevelIndex = 1;
};

}  // namespace Core::Flow
