#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

/// A place on the grid. (0, 0) is the bottom left of the drawing.
struct Position {
    int x = 0;
    int y = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the implied `!= 0`.
    auto operator<=>(const Position&) const = default;
};

struct Cell {
    Position position;
    bool water = false;
    /// The cells that this one feeds. Any at all make it a portal's entrance.
    std::vector<Position> exits;
};

/// A wall between two cells. The board's outline is implied, and is not listed.
struct Wall {
    enum class Side { Right, Top };

    Position cell;
    Side side = Side::Right;
    bool breakable = true;

    /// The cell on the other side.
    Position Beyond() const;
    /// The name of the wall's object in the game, such as "Wall_R_0_0".
    std::string Name() const;
};

/// The numbers are those of the level file.
enum class Difficulty { Easy = 0, Hard = 1, SuperHard = 2 };

inline constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES = {"Easy", "Hard", "SuperHard"};

/// What the game fits its camera to: a grid centred on the world's origin, and where to look.
struct Frame {
    int width = 0;
    int height = 0;
    double cameraX = 0;
    double cameraY = 0;
};

struct Level {
    std::string picture;
    Difficulty difficulty = Difficulty::Easy;
    int moves = 0;
    int seconds = 0;
    int columns = 0;
    int rows = 0;
    Frame frame;
    /// The frame while the level's tutorial hint shows, when the drawing gives one: the same grid,
    /// with the board placed clear of the hint. `frame` then centres the board in that grid.
    std::optional<Frame> hintFrame;
    /// From the bottom row up, each row from the left. Wall names depend on this order, since the
    /// game names a wall after the first of its two cells.
    std::vector<Cell> cells;
    std::vector<Wall> walls;
};

}  // namespace levels
