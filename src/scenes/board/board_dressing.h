#pragma once

namespace Core::Board {
class BoardCellGenerator;
class BoardWallGenerator;
}  // namespace Core::Board

namespace scenes {

/// Gives a new board the part of its look that depends on a cell's place: the chequer, the shadow,
/// the glints and the portals' marks; and the part that depends on its water: the walls' rims
/// where the water would hide them. All of it hangs under the cells and walls, and goes with them.
void DressBoard(const Core::Board::BoardCellGenerator& cells,
                const Core::Board::BoardWallGenerator& walls);

}  // namespace scenes
