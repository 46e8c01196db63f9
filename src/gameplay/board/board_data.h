#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// A level file as it is read. docs/levels.md gives the format.

namespace engine {
class RecordFields;
}

namespace Game::Scripts::LevelSystem {

enum class GameDifficulty { Easy, Hard, SuperHard };

}

namespace Core::Board {

enum class CellStatusType { Empty, Filled_Water, Portal };

enum class WallType { None, Normal, Unbreakable };

/// The way that water runs into a cell.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, CenterToBorder };

/// A frame's size in cells, or one position on the grid.
struct BoardSize {
    int x = 0;
    int y = 0;

    void Describe(engine::RecordFields& fields);
};

/// The walls that a cell declares. Mind the letters: `D` faces y + 1 and `T` faces y - 1.
struct BoardEdges {
    WallType T = WallType::None;
    WallType D = WallType::None;
    WallType L = WallType::None;
    WallType R = WallType::None;

    void Describe(engine::RecordFields& fields);
};

struct BoardCellData {
    int x = 0;
    int y = 0;
    CellStatusType cellStatus = CellStatusType::Empty;
    bool isUsing = true;
    BoardEdges edges;
    /// The cells that a portal feeds. A null in the file is an empty entry.
    std::vector<std::optional<BoardSize>> portalNeighborID;

    void Describe(engine::RecordFields& fields);
};

struct BoardCellWrapper {
    std::optional<BoardCellData> cell;

    void Describe(engine::RecordFields& fields);
};

/// One level. Once read it is shared, and never changed.
struct BoardLevelData {
    /// The farthest grid position whose walls, half a unit off, a float still places exactly.
    static constexpr int MAX_COORDINATE = 1 << 22;

    int moveCount = 0;
    int minMove = 0;
    Game::Scripts::LevelSystem::GameDifficulty difficulty{};
    int goal = 0;
    int duration = 180;  ///< Seconds.
    int levelId = 0;
    std::optional<BoardSize> size;  ///< Always present in what `Read` returns.
    std::string background;
    engine::Vec3 cameraOffset{};
    /// Where the camera looks instead while the level's tutorial hint shows.
    std::optional<engine::Vec2> hintCameraOffset;
    std::vector<BoardCellWrapper> cells;

    /// Throws `engine::RecordError`, with the reason, for a text that no board can be built from.
    static BoardLevelData Read(std::string_view text);

    /// The usable cells, in file order.
    std::vector<const BoardCellData*> GetCellsData() const;
    /// The first usable cell at that position, or null.
    const BoardCellData* GetCellData(int x, int y) const;

    void Describe(engine::RecordFields& fields);
};

using LevelDataPtr = std::shared_ptr<const BoardLevelData>;

}  // namespace Core::Board
