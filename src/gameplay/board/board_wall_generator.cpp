/*
 * Turns a level's edge data into wall objects that stand on the borders of its cells. For each
 * side with a wall, it closes the water's way and places the prefab that fits the wall's type.
 * Each wall learns its two cells and gets a callback that passes the breaking of normal walls on
 * through `OnWallsBroken`. The cells must exist before the walls are generated, since both the
 * sides and the parents are looked up there.
 */
#include "gameplay/board/board_wall_generator.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"

namespace Core::Board {
namespace {

// One row for each side, so a single loop can read the edge through the member pointer and find
// the neighbour through the step. D leads to y + 1, which `Cell` keeps as its top side, and T to y
// - 1, kept as down.
struct Side {
    char letter;
    WallType BoardEdges::*edge;
    engine::Vec2i step;
    float rotation;
};

/// In building order, which also settles a tap that is equally near to several walls.
constexpr std::array<Side, 4> SIDES{{
    {'R', &BoardEdges::R, {1, 0}, 90},
    {'L', &BoardEdges::L, {-1, 0}, 90},
    {'D', &BoardEdges::D, {0, 1}, 0},
    {'T', &BoardEdges::T, {0, -1}, 0},
}};

}  // namespace

void BoardWallGenerator::GenerateWalls(const BoardLevelData& levelData,
                                       const BoardGenerator& boardController,
                                       const BoardCellGenerator& boardCellGenerator) {
    // Leaves before any side is closed, so without this prefab the outer sides stay open too.
    if (!wallPrefab) return;

    for (const BoardCellData* data : levelData.GetCellsData()) {
        const engine::Ref<Cell> cell = boardCellGenerator.GetCell(data->x, data->y);
        if (!cell) continue;

        for (const Side& side : SIDES) {
            const engine::Ref<Cell> neighbour =
                boardCellGenerator.GetCell(data->x + side.step.x, data->y + side.step.y);
            const WallType type = neighbour ? data->edges.*side.edge : WallType::Unbreakable;
            if (type <= WallType::None) continue;
            // Outer sides skip the lookup. A corner cell has two of them, both with the pair
            // {cell, null}, and the second would be taken for a duplicate.
            if (neighbour) {
                // Both orders are tried because the pair is stored as its first cell saw it. If
                // (0, 0) built its R wall, (1, 0) finds that pair reversed when it comes to L.
                if (walls.contains({cell, neighbour}) || walls.contains({neighbour, cell}))
                    continue;
                // The flood asks only the cell that water leaves, so the side must be closed in
                // both cells to stop it both ways.
                neighbour->SetCanSpread(-side.step, false);
            }
            cell->SetCanSpread(side.step, false);

            // Half a step puts the wall on the border: the R wall of cell (2, 3) stands at (2.5,
            // 3).
            const engine::Vec2 at = engine::Vec2(data->x, data->y) + engine::Vec2(side.step) * 0.5f;
            CreateWall({at, 0}, side.rotation,
                       fmt::format("Wall_{}_{}_{}", side.letter, data->x, data->y), boardController,
                       {cell, neighbour}, type);
        }
    }
}

void BoardWallGenerator::CreateWall(engine::Vec3 position, float rotation, std::string objectName,
                                    const BoardGenerator& boardController,
                                    const Wall::Parents& parents, WallType edgeType) {
    const engine::Template* prefab = nullptr;
    if (edgeType == WallType::Normal) prefab = wallPrefab.get();
    if (edgeType == WallType::Unbreakable) prefab = unbreakabbleWallPrefab.get();
    if (!prefab) return;

    engine::SceneObject& object =
        prefab->Instantiate(*boardController.WallRoot(), position, rotation);
    object.name = std::move(objectName);

    Wall* wall = object.Get<Wall>();
    if (!wall) return;
    wall->AddParent(parents.first);
    wall->AddParent(parents.second);
    wall->onWallBroken = OnWallBroken;
    walls.insert(parents);
    wallObjects.emplace_back(wall);
}

void BoardWallGenerator::OnWallBroken(engine::Ref<Wall> caller) {
    // An unbreakable wall reports taps through the same callback, and this test keeps them from
    // counting as breaks.
    if (caller->Type() == WallType::Normal) OnWallsBroken.Raise(caller);
}

void BoardWallGenerator::ClearWalls() {
    walls.clear();
    wallObjects.clear();
}

// The order of the pair matters to the hash, as it does to the pair's equality, so {a, b} and {b,
// a} are different keys.
std::size_t BoardWallGenerator::ParentsHash::operator()(const Wall::Parents& parents) const {
    const std::hash<engine::Ref<Cell>> hash;
    return hash(parents.first) * 31 + hash(parents.second);
}

}  // namespace Core::Board
