/*
 * Turns each wall break into a timed flood that moves from cell to cell. A break opens the facing
 * sides of its two cells, then starts a flood or, if one is running, queues a filled cell for its
 * next wave. Each wave takes the queue, fills the dry cells within reach and queues those in turn.
 * A wave that queues nothing lets the flood end, and a full board then counts as a win.
 * `isSpreading` keeps a second flood from starting beside the first, since both would share the
 * same two queues.
 */
#include "gameplay/board/board_spread_controller.h"

#include <utility>

#include "engine/log/log.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"

namespace Core::Board {
namespace {

using engine::Ref;
using Gameplay::Managers::EndGameState;
using Gameplay::Managers::GameController;

void DeclareWin() {
    if (const auto controller = GameController::I()) {
        controller->TriggerGameOver(true, EndGameState::WIN);
    }
}

}  // namespace

void BoardSpreadController::OnCreate() {
    using Self = BoardSpreadController;
    Listen(this, BoardGenerator::OnCompleteGenerateBoard, &Self::OnBoardCompleted);
    Listen(this, BoardWallGenerator::OnWallsBroken, &Self::OnWallBroken);
    Listen(this, BoardCellGenerator::OnCellsChangeStatus, &Self::OnCellChangeStatus);
    Listen(this, GameController::OnContinue, &Self::OnContinue);
}

void BoardSpreadController::OnStart() {
    boardCellGenerator = Owner().Get<BoardCellGenerator>();
    boardWallGenerator = Owner().Get<BoardWallGenerator>();
    if (!boardCellGenerator) engine::log::Info("Null references Board Cell Gen");
    if (!boardWallGenerator) engine::log::Info("Null references Board Wall Gen");
}

void BoardSpreadController::OnBoardCompleted(Ref<BoardGenerator> generator,
                                             const LevelDataPtr& data) {
    boardGenerator = generator;
    levelData = data;
    // Covers a board whose cell generator could not be found on this object in `OnStart`: the
    // generator that built the board is asked instead.
    if (!boardCellGenerator && generator) {
        boardCellGenerator = generator->Owner().Get<BoardCellGenerator>();
    }
}

void BoardSpreadController::ClearSpread() {
    currentWave.clear();
    nextWave.clear();
}

// Opens the way before looking at water, so a break between two dry cells still matters: a later
// flood can pass there. During a flood, a filled cell is queued again because its own wave may
// have run while this side was closed. A cell queued twice does no harm, as `TrySpread` skips
// filled targets.
void BoardSpreadController::OnWallBroken(Ref<Wall> wall) {
    const auto parents = wall->TryGetParent();
    if (!parents) return;
    const auto& [parent1, parent2] = *parents;
    OpenConnection(*parent1, *parent2);

    if (!isSpreading) {
        CheckSpread(parent1, parent2).Forget();
    } else if (parent1->FillStatus()) {
        nextWave.push_back(parent1);
    } else if (parent2->FillStatus()) {
        nextWave.push_back(parent2);
    }
}

// The step is taken from parent1 to parent2. With cells at (2, 3) and (3, 3) it is (1, 0), which
// opens the right side of the first and, negated, the left side of the second.
void BoardSpreadController::OpenConnection(Cell& parent1, Cell& parent2) {
    const engine::Vec2i step = parent2.GetCellPos() - parent1.GetCellPos();
    parent1.SetCanSpread(step, true);
    parent2.SetCanSpread(-step, true);
}

// If neither cell holds water and nothing is queued, the loop is skipped and the flood ends at
// once, still raising `OnSpreadEnd`. With one dry cell to fill and a 200 ms delay, the first wave
// fills it, the second finds nothing, and the end comes after about 400 ms.
engine::Task<> BoardSpreadController::CheckSpread(Ref<Cell> a, Ref<Cell> b) {
    if (isSpreading) co_return;
    if (a && a->FillStatus()) nextWave.push_back(a);
    if (b && b->FillStatus()) nextWave.push_back(b);
    isSpreading = true;

    // The wave that fills nothing pauses too, so the last fill ends before the verdict.
    while (!nextWave.empty()) {
        RunWave();
        co_await engine::Delay(engine::Milliseconds(delayTimePerWave));
    }
    FinishSpread();
}

void BoardSpreadController::RunWave() {
    // The queue is moved out first because `TrySpread` appends to `nextWave` inside the loop.
    // Iterating that same vector would invalidate the iterators and let water run through several
    // cells in one wave.
    currentWave = std::exchange(nextWave, {});
    const BoardCellGenerator& cells = *boardCellGenerator;
    for (const Ref<Cell>& cell : currentWave) {
        if (!cell) continue;
        const engine::Vec2i at = cell->GetCellPos();
        TrySpread(cells.GetCell(at.x, at.y + 1), cell->CanSpreadTop(), FillDirection::BottomToTop);
        TrySpread(cells.GetCell(at.x, at.y - 1), cell->CanSpreadDown(), FillDirection::TopToBottom);
        TrySpread(cells.GetCell(at.x + 1, at.y), cell->CanSpreadRight(),
                  FillDirection::LeftToRight);
        TrySpread(cells.GetCell(at.x - 1, at.y), cell->CanSpreadLeft(), FillDirection::RightToLeft);
        // Portal exits have no side in common with this cell, so no wall is asked about and the
        // water grows from the middle.
        for (const Ref<Cell>& exit : cell->GetOthersNeighboors()) {
            TrySpread(exit, true, FillDirection::CenterToBorder);
        }
    }
    currentWave.clear();
}

void BoardSpreadController::TrySpread(Ref<Cell> target, bool canSpread, FillDirection direction) {
    if (!target || !canSpread || target->FillStatus()) return;
    // `ChangeStatus` sets the fill flag at once, so a cell reached from two sides in one wave is
    // filled and queued by the first only. This also makes the flood finite.
    target->ChangeStatus(true, direction);
    nextWave.push_back(target);
}

void BoardSpreadController::FinishSpread() {
    if (GameController::IsAwaitingBoard()) {
        // This flood belongs to the play that was cleared, and has no say in the new one.
        isSpreading = false;
        return;
    }
    if (IsBoardFull()) {
        OnSpreadAllCells.Raise(true);
        DeclareWin();
    }
    // Lowered before the event, so a listener that asks `IsSpreading` gets false.
    isSpreading = false;
    OnSpreadEnd.Raise();
}

void BoardSpreadController::OnContinue() {
    StartRoutine(WinIfFilledMeanwhile());
}

/// A flood runs on after a time-out, and a win that it brings then is ignored.
engine::Routine BoardSpreadController::WinIfFilledMeanwhile() {
    co_await engine::NextFrame();  // The play is still over while `OnContinue` is raised.
    // While a flood is still running, its own `FinishSpread` will judge the board, so nothing is
    // declared here. The other tests come after the wait because the board may have changed during
    // that frame.
    if (!isSpreading && !GameController::IsAwaitingBoard() && IsBoardFull()) DeclareWin();
}

bool BoardSpreadController::IsBoardFull() {
    if (!boardCellGenerator) boardCellGenerator = Owner().Get<BoardCellGenerator>();
    return boardCellGenerator && boardCellGenerator->FilledPercentage() >= 1;
}

}  // namespace Core::Board
