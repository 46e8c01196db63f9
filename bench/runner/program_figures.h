#pragma once

#include "runner/figure.h"

// The figures of the real program. Each round runs the game and then the floor.

namespace bench {

/// The times to the first frame and to the first board.
Figures MeasureStart(int rounds);
/// A frame in mid-flood, its own work, the worst frame of a level change, and memory.
Figures MeasurePlay(int rounds);
/// What a board costs while nothing happens.
Figures MeasureStillBoard(int rounds);
/// What a board costs while nothing happens but its portals' spirals turning, beside the floor
/// turning as many.
Figures MeasurePortalBoards(int rounds);

}  // namespace bench
