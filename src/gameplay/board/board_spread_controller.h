#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/board/board_data.h"

namespace Core::Board {

class BoardCellGenerator;
class BoardGenerator;
class BoardWallGenerator;
class Cell;
class Wall;

/// Floods the board, wave by wave, from each wall that breaks.
///
/// Standing water does not flow: a cell passes water on only in the wave after the one that filled
/// it, or when one of its own walls breaks. One flood runs at a time, and later breaks join it.
class BoardSpreadController : public engine::Component {
public:
    /// A flood has ended with every cell full. The argument is always true.
    static inline engine::Event<bool> OnSpreadAllCells;
    static inline engine::Event<> OnSpreadEnd;

    int delayTimePerWave = 200;  ///< Milliseconds of game time.

    bool IsSpreading() const { return isSpreading; }
    /// Empties the waves. A flood in its pause is not stopped, but finds nothing more to fill.
    void ClearSpread();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnBoardCompleted(engine::Ref<BoardGenerator> generator, const LevelDataPtr& data);
    void OnWallBroken(engine::Ref<Wall> wall);
    void OnCellChangeStatus(engine::Ref<Cell>) {}
    void OnContinue();

    static void OpenConnection(Cell& parent1, Cell& parent2);
    engine::Task<> CheckSpread(engine::Ref<Cell> a, engine::Ref<Cell> b);
    void RunWave();
    void TrySpread(engine::Ref<Cell> target, bool canSpread, FillDirection direction);
    void FinishSpread();
    engine::Routine WinIfFilledMeanwhile();
    bool IsBoardFull();

    engine::Ref<BoardGenerator> boardGenerator;
    engine::Ref<BoardWallGenerator> boardWallGenerator;
    engine::Ref<BoardCellGenerator> boardCellGenerator;
    LevelDataPtr levelData;
    std::vector<engine::Ref<Cell>> currentWave;
    std::vector<engine::Ref<Cell>> nextWave;
    bool isSpreading = false;
};

}  // namespace Core::Board
