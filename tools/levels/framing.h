#pragma once

#include "levels/level.h"

namespace levels {

/// The frame that shows a board as large as it can be between the display and the zoom buttons,
/// on every screen from 9:20 to 3:4.
Frame FitFrame(int columns, int rows);

}  // namespace levels
