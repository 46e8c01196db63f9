#pragma once

#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "gameplay/board/board_data.h"

namespace Core::Board {
class Wall;
}

namespace Core::Rule {

/// The level's move budget. A break costs one move, and the level is lost when a flood ends with
/// none left; until then further breaks are free.
class MoveManager : public MonoSingleton<MoveManager> {
public:
    /// With the budget.
    static inline engine::Event<int> OnInitComplete;
    /// With the moves left and the budget.
    static inline engine::Event<int, int> OnMoveCountChanged;
    static inline engine::Event<> OnOutOfMoves;

    int MaxMove() const { return _maxMove; }
    /// A revive may lift it above the budget.
    int MoveLeft() const { return _moveLeft; }
    bool IsOutOfMoves() const { return _moveLeft <= 0; }
    static constexpr int ReviveBonusMoves() { return 3; }

    void AddReviveMoves();
    void ConsumeMove();
    void SetMoveCount(int count);

protected:
    void OnEnable() override;

private:
    void HandleLevelDataLoaded(const Board::LevelDataPtr& levelData);
    void HandleWallBreakStarted(engine::Ref<Board::Wall>) { ConsumeMove(); }
    void HandleDropEnded() { NotifyOutOfMovesIfNeeded(); }

    void NotifyMoveCountChanged() const;
    void NotifyOutOfMovesIfNeeded();

    int _maxMove = 0;
    int _moveLeft = 0;
    bool outOfMovesNotified = false;
};

}  // namespace Core::Rule
