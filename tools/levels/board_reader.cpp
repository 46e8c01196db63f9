#include "levels/board_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "levels/drawing.h"

namespace levels {
namespace {

// A cell with the wall before it takes this many characters, and this many lines.
constexpr int CELL_WIDTH = 4;
constexpr int CELL_HEIGHT = 2;

/// The game has this many marks to tell portals apart.
constexpr int PORTAL_LIMIT = 6;

/// A stretch of one line of the board: a cell, one of its sides or a corner.
struct Patch {
    std::string text;
    int line = 0;
    int column = 0;

    bool Is(char filler) const { return text.find_first_not_of(filler) == std::string::npos; }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw DrawingError(line, fmt::format("{} (column {})", reason, column));
    }
};

/// If `marks` begins with a portal's letter, counted from `first`, removes it and gives its index.
std::optional<int> TakeLetter(std::string_view& marks, char first) {
    if (marks.empty() || marks[0] < first || marks[0] >= first + PORTAL_LIMIT) return std::nullopt;
    const int index = marks[0] - first;
    marks.remove_prefix(1);
    return index;
}

class BoardReader {
public:
    BoardReader(std::span<const std::string> lines, int firstLine)
        : _lines(lines), _firstLine(firstLine) {}

    Level Read() {
        Measure();
        // One position beyond the board on the left and below brings in the outline there.
        for (int y = -1; y < _level.rows; ++y) {
            for (int x = -1; x < _level.columns; ++x) {
                ReadCell({x, y});
                ReadSide({.cell = {x, y}, .side = Wall::Side::Right});
                ReadSide({.cell = {x, y}, .side = Wall::Side::Top});
                CheckCorner({x, y});
            }
        }
        CheckNoMargin();
        LinkPortals();
        return _level;
    }

private:
    struct Portal {
        std::vector<std::size_t> entrances;  ///< Indices into the level's cells.
        std::vector<Position> exits;
    };

    void Measure() {
        const int height = static_cast<int>(_lines.size());
        if (height < 3 || height % CELL_HEIGHT == 0) {
            throw DrawingError(_firstLine + height - 1,
                               "a board has a line of walls above and below each line of cells");
        }
        const auto width = std::ranges::max(_lines, {}, &std::string::size).size();
        _level.columns = (static_cast<int>(width) + CELL_WIDTH - 2) / CELL_WIDTH;
        _level.rows = height / CELL_HEIGHT;
    }

    /// The text `right` characters after the start of a cell and `up` lines above it. All is blank
    /// outside the drawing.
    Patch At(Position cell, int right, int up, int length) const {
        const int row = (_level.rows - 1 - cell.y) * CELL_HEIGHT + 1 - up;
        const int column = cell.x * CELL_WIDTH + 1 + right;
        Patch patch{.line = _firstLine + row, .column = column + 1};
        if (row >= 0 && row < std::ssize(_lines) && column >= 0 &&
            column < std::ssize(_lines[row])) {
            patch.text = _lines[row].substr(column, length);
        }
        patch.text.resize(length, ' ');
        return patch;
    }

    Patch Inside(Position cell) const { return At(cell, 0, 0, CELL_WIDTH - 1); }
    bool HasCell(Position cell) const { return !Inside(cell).Is(' '); }

    void ReadCell(Position position) {
        if (!HasCell(position)) return;
        const Patch patch = Inside(position);
        std::string marks = patch.text;
        std::erase(marks, ' ');

        Cell cell{.position = position, .water = marks == "~"};
        if (marks != "." && marks != "~") {
            std::string_view rest = marks;
            if (const auto portal = TakeLetter(rest, 'a'))
                _portals[*portal].exits.push_back(position);
            if (const auto portal = TakeLetter(rest, 'A')) {
                _portals[*portal].entrances.push_back(_level.cells.size());
            }
            if (!rest.empty()) patch.Fail(fmt::format("'{}' is not a cell", marks));
        }
        _level.cells.push_back(cell);
    }

    void ReadSide(Wall wall) {
        const bool upright = wall.side == Wall::Side::Right;
        const Patch patch =
            upright ? At(wall.cell, CELL_WIDTH - 1, 0, 1) : At(wall.cell, 0, 1, CELL_WIDTH - 1);
        wall.breakable = patch.Is(upright ? '|' : '-');
        const bool open = patch.Is(' ');
        const bool solid = patch.Is('#');
        if (!wall.breakable && !open && !solid) {
            patch.Fail(fmt::format("'{}' is not a wall", patch.text));
        }

        if (HasCell(wall.cell) != HasCell(wall.Beyond())) {
            if (!solid) patch.Fail("the outline must be drawn with '#'");
        } else if (!open) {
            if (!HasCell(wall.cell)) patch.Fail("this wall touches no cell");
            _level.walls.push_back(wall);
        }
    }

    void CheckCorner(Position cell) const {
        const Patch patch = At(cell, CELL_WIDTH - 1, 1, 1);
        if (patch.text.find_first_of(" +#") == std::string::npos) {
            patch.Fail(fmt::format("'{}' stands on a corner", patch.text));
        }
    }

    /// An empty column on the left would count as board, and push the picture off centre.
    void CheckNoMargin() const {
        const auto leftmost = [](const Cell& cell) { return cell.position.x == 0; };
        if (std::ranges::none_of(_level.cells, leftmost)) {
            throw DrawingError(_firstLine, "the board must begin in the first column");
        }
    }

    void LinkPortals() {
        for (const auto& [index, portal] : _portals) {
            const char letter = static_cast<char>('A' + index);
            if (portal.entrances.empty()) {
                Inside(portal.exits[0]).Fail(fmt::format("portal {} has no entrance", letter));
            }
            Cell& entrance = _level.cells[portal.entrances[0]];
            const Patch patch = Inside(entrance.position);
            if (portal.entrances.size() > 1) {
                patch.Fail(fmt::format("portal {} has more than one entrance", letter));
            }
            if (portal.exits.empty()) patch.Fail(fmt::format("portal {} has no exit", letter));
            entrance.exits = portal.exits;
        }
    }

    std::span<const std::string> _lines;
    int _firstLine;
    Level _level;
    std::map<int, Portal> _portals;
};

}  // namespace

Level ReadBoard(std::span<const std::string> lines, int firstLine) {
    return BoardReader(lines, firstLine).Read();
}

}  // namespace levels
