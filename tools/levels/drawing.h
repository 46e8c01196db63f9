#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/level.h"

namespace levels {

/// A fault in a drawing, at a line counted from 1.
class DrawingError : public std::runtime_error {
public:
    DrawingError(int line, const std::string& reason) : std::runtime_error(reason), _line(line) {}

    int Line() const { return _line; }

private:
    int _line;
};

/// A level as read from its text, with the lines to blame for faults that are found later.
struct Drawing {
    Level level;
    int movesLine = 0;
    int bottomRowLine = 0;

    int LineOf(Position cell) const { return bottomRowLine - 2 * cell.y; }
};

/// Reads the format that docs/levels.md describes. Throws DrawingError.
Drawing ReadDrawing(std::string_view text);

}  // namespace levels
