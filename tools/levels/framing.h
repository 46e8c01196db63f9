#pragma once

#include "levels/level.h"

namespace levels {

/// The frame that shows a board as large as it can be between the display and the zoom buttons,
/// on every screen from 9:20 to 3:4.
Frame FitFrame(int columns, int rows);

/// The frame of that grid whose camera shows a board of `columns` by `rows`, laid from the grid's
/// bottom left corner, in the middle between the display and the zoom buttons.
Frame CentredFrame(int width, int height, int columns, int rows);

}  // namespace levels
