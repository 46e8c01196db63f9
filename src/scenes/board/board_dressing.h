#pragma once

namespace Core::Board {
class BoardCellGenerator;
}

namespace scenes {

/// Gives a new board the part of its look that depends on a cell's place: the chequer, the shadow,
/// the glints and the portals' marks. All of it hangs under the cells, and goes with them.
void DressBoard(const Core::Board::BoardCellGenerator& cells);

}  // namespace scenes
