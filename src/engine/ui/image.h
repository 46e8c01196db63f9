#pragma once

#include <optional>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Fills its rectangle with a sprite tinted by `color`, nine-sliced if the sprite has borders.
class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }
    /// Units of the rectangle for each unit of the sprite's borders. At 0 they stretch too.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { Change(_borderScale, scale); }
    /// Fits the sprite into the middle of the rectangle in its own proportions.
    bool KeepsAspect() const { return _keepsAspect; }
    void SetKeepsAspect(bool keeps) { Change(_keepsAspect, keeps); }

    /// A plain rectangle of the colour in place of the sprite.
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { Change(_solid, solid); }
    /// Makes a solid image a gradient from its colour up to this. Both fade with the colour.
    std::optional<Color> TopColor() const { return _topColor; }
    void SetTopColor(std::optional<Color> color) { Change(_topColor, color); }

protected:
    void DrawInCanvas(DrawList& list, const Look& look) override;

private:
    SpritePtr _sprite;
    float _borderScale = 1;
    bool _keepsAspect = false;
    bool _solid = false;
    std::optional<Color> _topColor;
};

}  // namespace engine
