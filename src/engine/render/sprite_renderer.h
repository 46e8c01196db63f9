#pragma once

#include <optional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite, or a plain rectangle, at its object's place in the world.
class SpriteRenderer : public Drawable {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }
    /// A rectangle of the colour in place of the sprite. Those that touch join without a seam.
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { Change(_solid, solid); }
    /// In world units, before the object's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    /// The point that lies on the object, as fractions of the size. The sprite's own if unset.
    std::optional<Vec2> Pivot() const { return _pivot; }
    void SetPivot(std::optional<Vec2> pivot) { Change(_pivot, pivot); }
    /// World units for each unit of the sprite's nine-slice borders. At 0 they stretch too.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { Change(_borderScale, scale); }

    /// What it covers, in its object's own units.
    Rect LocalBounds() const;

protected:
    void Draw(DrawList& list, const Transform& worldToScreen) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkChanged();
    }

    SpritePtr _sprite;
    bool _solid = false;
    Vec2 _size{1, 1};
    Color _color;
    std::optional<Vec2> _pivot;
    float _borderScale = 0;
};

}  // namespace engine
