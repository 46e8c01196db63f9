/*
 * Draws a solid image as a gradient, another as a nine-slice, and one without a sprite not at all.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Rect Fit(Vec2 shape, const Rect& box) {
    const Vec2 room = box.Size() / shape;
    // The smaller ratio keeps all of the shape inside: 100 by 50 in 200 by 200 has room 2 by 4, so
    // it becomes 200 by 100.
    return Rect::Around(box.Centre(), shape * std::min(room.x, room.y));
}

}  // namespace

void Image::DrawInCanvas(DrawList& list, const Look& look) {
    const Transform toScreen = look.warp * Owner().WorldTransform();
    const Rect& box = Area().LocalBounds();
    const Color color = GetColor();
    if (_solid) {
        const Color top = _topColor ? _topColor->WithAlpha(_topColor->a * color.a) : color;
        list.AddGradient(toScreen, box, color * look.tint, top * look.tint);
    } else if (_sprite) {
        list.AddNineSlice(_sprite, toScreen, _keepsAspect ? Fit(_sprite->Size(), box) : box,
                          color * look.tint, _borderScale);
    }
}

}  // namespace engine
