/*
 * Places a rectangle around its object's origin and queues it as a plain colour or a nine-slice
 * sprite.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    // The pivot lands on the origin: size 2 by 4 with pivot 0.5, 0.5 gives the corner -1, -2.
    const Vec2 corner = -_size * _pivot.value_or(_sprite ? _sprite->Pivot() : Vec2(0.5f));
    return {corner, corner + _size};
}

void SpriteRenderer::Draw(DrawList& list, const Transform& worldToScreen) {
    const Transform toScreen = worldToScreen * Owner().WorldTransform();
    if (_solid) {
        list.AddSolid(toScreen, LocalBounds(), _color);
    } else {
        list.AddNineSlice(_sprite, toScreen, LocalBounds(), _color, _borderScale);
    }
}

}  // namespace engine
