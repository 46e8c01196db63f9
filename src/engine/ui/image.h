#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Fills its rectangle with a sprite tinted by `color`, nine-sliced if the sprite has borders.
class Image : public Graphic {
public:
    SpritePtr sprite;
    /// Units of the rectangle for each unit of the sprite's borders. At 0 they stretch too.
    float borderScale = 1;
    /// Fits the sprite into the middle of the rectangle in its own proportions.
    bool keepsAspect = false;

    /// A plain rectangle of `color` in place of the sprite.
    bool solid = false;
    /// Makes a solid image a gradient from `color` up to this. Both fade with `color`.
    std::optional<Color> topColor;

protected:
    void DrawInCanvas(DrawList& list, const Look& look) override;
};

}  // namespace engine
