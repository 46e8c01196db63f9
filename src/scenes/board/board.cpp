/*
 * Assembles the board and the splash pool from code. The Build functions are recipes that become
 * templates, which the cell generator, the wall generator and the pool hold as their prefabs. The
 * look that depends on a cell's place waits until a board has been generated, when the completion
 * event calls DressBoard.
 */
#include "scenes/board/board.h"

#include "engine/particles/particle_system.h"
#include "gameplay/board/auto_return_particle.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/board/game_particle_pooler.h"
#include "gameplay/board/portal.h"
#include "gameplay/input/break_input_handle.h"
#include "scenes/board/board_dressing.h"
#include "scenes/board/world_sprite.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

using namespace Core::Board;
using engine::SceneObject;
using engine::SpriteRenderer;
namespace order = theme::board_order;

/// Floor and water are solid squares, which join their neighbours without a seam at any zoom.
void BuildSquares(Cell& cell) {
    auto& floor = cell.Owner().Add<SpriteRenderer>();
    floor.SetSolid(true);
    floor.SetColor(theme::CELL_LIGHT);
    floor.SetSortingOrder(order::FLOOR);

    // Water has a child of its own, because the cell's object already carries the floor's
    // renderer. The dressing later hangs glints under this child.
    cell.waterSprite = cell.Owner().AddChild("Water");
    auto& water = cell.waterSprite->Add<SpriteRenderer>();
    water.SetSolid(true);
    water.SetSortingOrder(order::WATER);
}

void BuildCell(SceneObject& object) {
    BuildSquares(object.Add<Cell>());
}

void BuildPortal(SceneObject& object) {
    auto& portal = object.Add<Portal>();
    // A portal is also a cell, so it needs the same floor and water before its spiral.
    BuildSquares(portal);
    portal.portalSprite = object.AddChild("Spiral");
    ShowSprite(*portal.portalSprite, "board/portal_spiral", {0.62f, 0.62f}, order::SPIRAL);
}

void BuildWall(SceneObject& object) {
    object.Add<Wall>();
    // The renderer sits on the wall's own object, where the dressing looks for it to measure the
    // rim.
    ShowSprite(object, "board/wall", {0.96f, 0.27f}, order::WALL);
}

void BuildUnbreakableWall(SceneObject& object) {
    object.Add<UnbreakableWall>();
    ShowSprite(object, "board/unbreakable_wall", {1.2f, 0.2f}, order::UNBREAKABLE_WALL);
}

// Sets up a system that emits a single particle, and returns it so that the caller can still
// change it.
engine::ParticleSystem& AddDroplet(SceneObject& object, engine::ParticleEffect::Range speed) {
    auto& droplet = object.Add<engine::ParticleSystem>();
    droplet.sprite = engine::LoadSprite("ui/disc");
    droplet.SetSortingOrder(order::SPLASH);
    droplet.effect = {.bursts = {{.count = 1}},
                      .area = {0.5f, 0.5f},
                      .lifetime = {0.3f, 0.45f},
                      .speed = speed,
                      .size = {0.1f, 0.2f},
                      .drag = 4,
                      .endScale = 0.4f,
                      .fadeShare = 0.5f};
    return droplet;
}

/// A fill plays one in each frame of its second half, so each is just a drop and a fleck of foam.
void BuildSplash(SceneObject& object) {
    AddDroplet(object, {2, 3.5f});
    // The foam is slower than the drop, at most 1.4 against at least 2, so the two draw apart.
    AddDroplet(object.AddChild("Foam"), {0.4f, 1.4f}).startColor = theme::FOAM;
    object.Add<Gameplay::Pooling::AutoReturnParticle>();
}

}  // namespace

void AddBoard(SceneObject& scene) {
    SceneObject& board = scene.AddChild("Board");

    auto& generator = board.Add<BoardGenerator>();
    generator.cellRoot = board.AddChild("Cells");
    generator.wallRoot = board.AddChild("Walls");
    generator.generatedOnLoad = false;

    // This has to come after the BoardGenerator is added. Nothing here adds the cell or wall
    // generator by name, and both pointers are used without a check.
    auto& cells = *board.Get<BoardCellGenerator>();
    cells.cellPrefab = engine::MakeTemplate("Cell", BuildCell);
    cells.portalPrefab = engine::MakeTemplate("Portal", BuildPortal);

    auto& walls = *board.Get<BoardWallGenerator>();
    walls.wallPrefab = engine::MakeTemplate("Wall", BuildWall);
    walls.unbreakabbleWallPrefab = engine::MakeTemplate("UnbreakableWall", BuildUnbreakableWall);

    board.Add<BreakInputHandle>();
    // The dressing needs finished cells and walls, so it runs on the event and not here. The
    // lambda holds references to two components of this board, and the board's address is the
    // listener's key.
    BoardGenerator::OnCompleteGenerateBoard.Add(
        &board, [&cells, &walls](auto, const auto&) { DressBoard(cells, walls); });
}

void AddSplashPool(SceneObject& scene) {
    SceneObject& object = scene.AddChild("GameParticlePooler");
    auto& pool = object.Add<Gameplay::Pooling::GameParticlePooler>();
    pool._particlePrefab = engine::MakeTemplate("Splash", BuildSplash);
    pool.tfPoolRoot = object;
}

}  // namespace scenes
