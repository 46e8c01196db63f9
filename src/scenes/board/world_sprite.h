#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace scenes {

/// Shows a sprite on a world object. `size` is in cells.
engine::SpriteRenderer& ShowSprite(engine::SceneObject& object, std::string_view sprite,
                                   engine::Vec2 size, int sortingOrder, engine::Color color = {});

}  // namespace scenes
