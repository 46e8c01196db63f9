#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite, or a plain rectangle, at its object's place in the world.
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    /// A rectangle of `color` in place of the sprite. Those that touch join without a seam.
    bool solid = false;
    /// In world units, before the object's scale.
    Vec2 size{1, 1};
    Color color;
    /// The point that lies on the object, as fractions of the size. The sprite's own if unset.
    std::optional<Vec2> pivot;
    /// World units for each unit of the sprite's nine-slice borders. At 0 they stretch too.
    float borderScale = 0;

    /// What it covers, in its object's own units.
    Rect LocalBounds() const;

protected:
    void Draw(DrawList& list, const Transform& worldToScreen) override;
};

}  // namespace engine
