#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 corner = -size * pivot.value_or(sprite ? sprite->Pivot() : Vec2(0.5f));
    return {corner, corner + size};
}

void SpriteRenderer::Draw(DrawList& list, const Transform& worldToScreen) {
    const Transform toScreen = worldToScreen * Owner().WorldTransform();
    if (solid) {
        list.AddSolid(toScreen, LocalBounds(), color);
    } else {
        list.AddNineSlice(sprite, toScreen, LocalBounds(), color, borderScale);
    }
}

}  // namespace engine
