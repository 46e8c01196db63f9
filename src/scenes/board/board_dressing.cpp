#include "scenes/board/board_dressing.h"

#include <array>
#include <cstdint>

#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/board/portal.h"
#include "scenes/board/world_sprite.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

using Core::Board::Cell;
using Core::Board::Wall;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace order = theme::board_order;

/// What an entrance shares with its exits. The shape is there for players who can't use the colour.
struct Mark {
    std::string_view shape;
    Color color;
};

Mark MarkOf(std::size_t portalIndex) {
    constexpr std::array<std::string_view, theme::PORTAL_COLORS.size()> SHAPES{
        "board/mark_dot",  "board/mark_triangle", "board/mark_square",
        "board/mark_star", "board/mark_cross",    "board/mark_heart"};
    return {SHAPES[portalIndex % SHAPES.size()], theme::PORTAL_COLORS[portalIndex % SHAPES.size()]};
}

SceneObject& AddAt(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition({position, 0});
    return child;
}

void AddPill(SceneObject& object, Vec2 size, float radius, int sortingOrder, Color color) {
    auto& pill = ShowSprite(object, "ui/rounded", size, sortingOrder, color);
    const engine::SpritePtr& sprite = pill.GetSprite();
    if (sprite && sprite->IsSliced()) pill.SetBorderScale(radius / sprite->Slices().left);
}

/// About one cell in five glints, scattered by its position, so a level always looks the same.
void MaybeAddGlint(const Cell& cell) {
    const engine::Vec2i at = cell.GetCellPos();
    const std::uint32_t scatter = (static_cast<std::uint32_t>(at.x) * 2654435761u ^
                                   static_cast<std::uint32_t>(at.y) * 2246822519u) >>
                                  13;
    if (scatter % 5 != 0) return;
    const Vec2 position(scatter / 5 % 2 == 0 ? -0.14f : 0.1f,
                        scatter / 10 % 2 == 0 ? 0.16f : -0.2f);
    AddPill(AddAt(*cell.waterSprite, "Glint", position), {0.3f, 0.07f}, 0.035f, order::GLINT,
            theme::GLINT);
}

void DressEntrance(SceneObject& cell, const Mark& mark) {
    ShowSprite(cell.AddChild("Rim"), "ui/disc", Vec2(0.8f), order::PORTAL);
    ShowSprite(cell.AddChild("Mouth"), "ui/disc", Vec2(0.71f), order::PORTAL, mark.color);

    SceneObject& badge = AddAt(cell, "Badge", {0.25f, 0.25f});
    ShowSprite(badge, "ui/disc", Vec2(0.42f), order::BADGE);
    ShowSprite(badge.AddChild("Mark"), mark.shape, Vec2(0.29f), order::BADGE, mark.color);
}

void DressExit(SceneObject& cell, const Mark& mark) {
    // An entrance fills its cell, so an exit that shares one becomes a badge in the other corner.
    const bool shared = cell.Get<Core::Board::Portal>() != nullptr;
    SceneObject& exit = AddAt(cell, "Exit", shared ? Vec2(-0.24f) : Vec2());
    if (shared) exit.SetLocalScale(0.6f);

    const int depth = shared ? order::BADGE : order::PORTAL;
    ShowSprite(exit, "ui/disc", Vec2(0.8f), depth);
    ShowSprite(exit.AddChild("Ring"), "board/portal_ring", Vec2(0.72f), depth, mark.color);
    ShowSprite(exit.AddChild("Mark"), mark.shape, Vec2(0.34f), depth, mark.color);
}

/// Whether a bar's face would all but vanish on this water, whose colour it nearly shares.
bool HidesWalls(Color water) {
    const Color step = water - theme::WALL_FACE;
    return step.r * step.r + step.g * step.g + step.b * step.b < 0.35f * 0.35f;
}

/// Sets each breakable wall in a rim of cream, under every bar, so that the bars that meet at a
/// corner still join. It hangs under the wall, and breaks with it.
void RimWalls(const Core::Board::BoardWallGenerator& walls) {
    for (const engine::Ref<Wall>& wall : walls.WallObjects()) {
        if (wall->Type() != Core::Board::WallType::Normal) continue;
        const auto* bar = wall->Owner().Get<engine::SpriteRenderer>();
        if (!bar) continue;
        const Vec2 size = bar->Size() + Vec2(2 * theme::WALL_RIM_WIDTH);
        AddPill(wall->Owner().AddChild("Rim"), size, size.y / 2, order::WALL_RIM, theme::WALL_RIM);
    }
}

}  // namespace

void DressBoard(const Core::Board::BoardCellGenerator& cells,
                const Core::Board::BoardWallGenerator& walls) {
    const auto board = cells.ActiveCells();
    if (!board.empty() && board.front()->waterSprite) {
        const auto* water = board.front()->waterSprite->Get<engine::SpriteRenderer>();
        if (water && HidesWalls(water->GetColor())) RimWalls(walls);
    }

    std::size_t portals = 0;
    for (const engine::Ref<Cell>& cell : board) {
        SceneObject& object = cell->Owner();
        const engine::Vec2i at = cell->GetCellPos();

        if ((at.x + at.y) % 2 != 0)
            object.Get<engine::SpriteRenderer>()->SetColor(theme::CELL_DARK);
        if (!cells.GetCell(at.x, at.y - 1)) {
            AddPill(AddAt(object, "Shadow", {0, -0.6f}), {1.2f, 0.44f}, 0.12f, order::SHADOW,
                    theme::BOARD_SHADOW);
        }
        MaybeAddGlint(*cell);

        if (!object.Get<Core::Board::Portal>()) continue;
        const Mark mark = MarkOf(portals++);
        DressEntrance(object, mark);
        for (const engine::Ref<Cell>& exit : cell->GetOthersNeighboors()) {
            DressExit(exit->Owner(), mark);
        }
    }
}

}  // namespace scenes
