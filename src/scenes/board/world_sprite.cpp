/*
 * Gives an object a sprite renderer, sets its picture, size, order and colour in one call, and
 * returns it for any further changes.
 */
#include "scenes/board/world_sprite.h"

namespace scenes {

engine::SpriteRenderer& ShowSprite(engine::SceneObject& object, std::string_view sprite,
                                   engine::Vec2 size, int sortingOrder, engine::Color color) {
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.SetSprite(engine::LoadSprite(sprite));
    renderer.SetSize(size);
    renderer.SetSortingOrder(sortingOrder);
    renderer.SetColor(color);
    return renderer;
}

}  // namespace scenes
