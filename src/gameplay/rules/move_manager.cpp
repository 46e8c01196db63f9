#include "gameplay/rules/move_manager.h"

#include <algorithm>

#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"

namespace Core::Rule {

using Gameplay::Managers::EndGameState;
using Gameplay::Managers::GameController;

void MoveManager::OnEnable() {
    using engine::Turn;
    // Early: the budget is set, and a level without moves lost, before the level manager
    // announces the level.
    Listen(this, Board::BoardGenerator::OnLevelDataLoaded, &MoveManager::HandleLevelDataLoaded,
           {.turn = Turn::Early});
    // Early: a break is paid for before the flood judges it, so that a last move spent on a dry
    // wall, whose flood ends at once, loses at once.
    Listen(this, Board::BoardWallGenerator::OnWallsBroken, &MoveManager::HandleWallBreakStarted,
           {.turn = Turn::Early});
    // Early: a flood that ends with no move left loses before the others hear that it ended.
    Listen(this, Board::BoardSpreadController::OnSpreadEnd, &MoveManager::HandleDropEnded,
           {.turn = Turn::Early});
    Listen(this, GameController::OnContinue, &MoveManager::AddReviveMoves);
}

void MoveManager::HandleLevelDataLoaded(const Board::LevelDataPtr& levelData) {
    if (!levelData) return;
    _maxMove = _moveLeft = std::max(levelData->moveCount, 0);
    outOfMovesNotified = false;

    OnInitComplete.Raise(_maxMove);
    NotifyMoveCountChanged();
    NotifyOutOfMovesIfNeeded();
    engine::log::Info("Level loaded with {}", _maxMove);
}

void MoveManager::AddReviveMoves() {
    engine::log::Info("Revise");
    _moveLeft = engine::SaturatingAdd(_moveLeft, ReviveBonusMoves());
    outOfMovesNotified = false;
    NotifyMoveCountChanged();
}

void MoveManager::ConsumeMove() {
    if (IsOutOfMoves()) return;
    --_moveLeft;
    NotifyMoveCountChanged();
}

void MoveManager::SetMoveCount(int count) {
    _moveLeft = std::max(count, 0);
    if (count > 0) outOfMovesNotified = false;
    NotifyMoveCountChanged();
    NotifyOutOfMovesIfNeeded();
}

void MoveManager::NotifyMoveCountChanged() const {
    engine::log::Info("Move change. {}/{}", _moveLeft, _maxMove);
    OnMoveCountChanged.Raise(_moveLeft, _maxMove);
}

void MoveManager::NotifyOutOfMovesIfNeeded() {
    if (!IsOutOfMoves() || outOfMovesNotified) return;
    outOfMovesNotified = true;
    if (const auto controller = GameController::I()) {
        controller->TriggerGameOver(false, EndGameState::OutOfTap);
    }
    OnOutOfMoves.Raise();
}

}  // namespace Core::Rule
