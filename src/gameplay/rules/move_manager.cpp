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
    Board::BoardGenerator::OnLevelDataLoaded.AddOnce(this, &MoveManager::HandleLevelDataLoaded);
    Board::BoardWallGenerator::OnWallsBroken.AddOnce(this, &MoveManager::HandleWallBreakStarted);
    Board::BoardSpreadController::OnSpreadEnd.AddOnce(this, &MoveManager::HandleDropEnded);
    GameController::OnContinue.AddOnce(this, &MoveManager::AddReviveMoves);
}

void MoveManager::OnDisable() {
    Board::BoardGenerator::OnLevelDataLoaded.RemoveAll(this);
    Board::BoardWallGenerator::OnWallsBroken.RemoveAll(this);
    Board::BoardSpreadController::OnSpreadEnd.RemoveAll(this);
    GameController::OnContinue.RemoveAll(this);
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
