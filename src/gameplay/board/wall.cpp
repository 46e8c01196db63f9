/*
 * Turns a tap on a wall into a break and a report through `onWallBroken`.
 */
#include "gameplay/board/wall.h"

#include "engine/scene/scene_object.h"
#include "gameplay/flow/game_controller.h"

namespace Core::Board {

using Gameplay::Managers::GameController;

void Wall::Clicked() {
    if (GameController::IsGameOver() || GameController::IsAwaitingBoard()) return;
    if (type == WallType::Unbreakable || wasBroken) return;

    // Marked and hidden before the report, so listeners find the wall already broken and another
    // tap does nothing.
    wasBroken = true;
    Owner().SetActive(false);
    Report();
}

void Wall::Report() {
    if (onWallBroken) onWallBroken(this);
}

std::optional<Wall::Parents> Wall::TryGetParent() const {
    if (parents.size() < 2 || !parents[0] || !parents[1]) return std::nullopt;
    return Parents(parents[0], parents[1]);
}

}  // namespace Core::Board
