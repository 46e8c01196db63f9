#pragma once

#include <span>
#include <string>

#include "levels/level.h"

namespace levels {

/// Reads the part of a drawing below its header into a level's columns, rows, cells and walls.
/// `firstLine` is where `lines` begin in their file. Throws DrawingError.
Level ReadBoard(std::span<const std::string> lines, int firstLine);

}  // namespace levels
