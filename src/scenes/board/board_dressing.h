#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace Core::Board {
class BoardCellGenerator;
}

namespace scenes {

/// Shows a sprite on a world object. `size` is in cells.
engine::SpriteRenderer& ShowSprite(engine::SceneObject& object, std::string_view sprite,
                                   engine::Vec2 size, int sortingOrder, engine::Color color = {});

/// Gives a new board the part of its look that depends on a cell's place: the chequer, the shadow,
/// the glints and the portals' marks. All of it hangs under the cells, and goes with them.
void DressBoard(const Core::Board::BoardCellGenerator& cells);

}  // namespace scenes
