#include "scenes/board/world_sprite.h"

namespace scenes {

engine::SpriteRenderer& ShowSprite(engine::SceneObject& object, std::string_view sprite,
                                   engine::Vec2 size, int sortingOrder, engine::Color color) {
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.sprite = engine::LoadSprite(sprite);
    renderer.size = size;
    renderer.sortingOrder = sortingOrder;
    renderer.color = color;
    return renderer;
}

}  // namespace scenes
