/*
 * Turns calls in the caller's units into quads kept in the order they came, with colours already
 * cut to bytes. Fills end in `AddFill`, where one that hides the screen empties the list first;
 * sprites and nine-slices end in `AddPicture`, which also holds on to the sprite; glyphs are
 * appended directly. Every path first tests the quad against `_screenSize`, so the size given at
 * construction or by `Reset` must be right before anything is added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <iterator>

#include <glm/common.hpp>

namespace engine {
namespace {

using Kind = DrawList::Quad::Kind;

/// Beyond this a float no longer tells pixels apart.
constexpr float MAX_EXTENT = 1e7f;

// Rounds to the nearest byte by counting half steps: 0.5 gives 255 of 510, then 256 / 2 = 128.
// Negative channels and NaN fail the comparison and become 0, and those above 1 become 255.
std::uint8_t ToByte(float channel) {
    const int halfSteps = channel > 0 ? static_cast<int>(std::min(channel, 1.0f) * 510) : 0;
    return static_cast<std::uint8_t>((halfSteps + 1) / 2);
}

platform::Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace

DrawList::DrawList(Vec2 screenSize) : _screenSize(screenSize) {}

void DrawList::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _background = DEFAULT_BACKGROUND;
    _quads.clear();
    _sprites.clear();
    _coversBelow = false;
    _drawing = ++_drawings;
}

void DrawList::SetBackground(Color color) {
    _background = ToPixel(color.WithAlpha(1));
}

void DrawList::AddSolid(const Transform& transform, const Rect& rect, Color color) {
    if (!IsOnScreen(transform, rect)) return;
    const platform::Pixel pixel = ToPixel(color);
    AddFill({Kind::Fill, transform, rect, pixel, pixel});
}

void DrawList::AddGradient(const Transform& transform, const Rect& rect, Color bottom, Color top) {
    if (!IsOnScreen(transform, rect)) return;
    AddFill({Kind::Fill, transform, rect, ToPixel(bottom), ToPixel(top)});
}

void DrawList::AddFill(const Quad& quad) {
    // A gradient with one visible end is kept.
    if (quad.color.a == 0 && quad.topColor.a == 0) return;
    if (HidesScreen(quad)) {
        // `_sprites` is left as it is, so sprites of the dropped quads stay alive until `Reset`.
        _quads.clear();
        _coversBelow = true;
    }
    _quads.push_back(quad);
}

bool DrawList::HidesScreen(const Quad& fill) const {
    constexpr float ROUNDING = 0.01f;
    const Transform& transform = fill.transform;
    // The slack lets a fill from 0.005 to 799.995 still cover a screen 800 wide. A mirrored fill
    // has its corners swapped and fails here, so it is kept as an ordinary quad.
    const Vec2 min = transform.Point(fill.rect.min) - ROUNDING;
    if (min.x > 0 || min.y > 0) return false;

    const Vec2 max = transform.Point(fill.rect.max) + ROUNDING;
    return max.x >= _screenSize.x && max.y >= _screenSize.y && transform.xAxis.y == 0 &&
           transform.yAxis.x == 0 && fill.color.a == 255 && fill.topColor.a == 255;
}

void DrawList::AddSprite(const SpritePtr& sprite, const Transform& transform, const Rect& rect,
                         Color tint) {
    AddPicture(sprite, {Kind::Sprite, transform, rect, ToPixel(tint)});
}

void DrawList::AddNineSlice(const SpritePtr& sprite, const Transform& transform, const Rect& rect,
                            Color tint, float borderScale) {
    if (!sprite || !sprite->IsSliced() || !(borderScale > 0)) {
        AddSprite(sprite, transform, rect, tint);
        return;
    }
    const Borders& slices = sprite->Slices();
    const Vec2 borders{slices.left + slices.right, slices.top + slices.bottom};
    // One scale serves both axes, so the tighter one decides: borders of 40 in a rect 30 wide
    // bring a scale of 1 down to 0.75.
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0)
            borderScale = std::min(borderScale, rect.Size()[axis] / borders[axis]);
    }
    AddPicture(sprite, {.kind = Kind::NineSlice,
                        .transform = transform,
                        .rect = rect,
                        .color = ToPixel(tint),
                        .borderScale = borderScale});
}

void DrawList::AddGlyph(char32_t character, const Transform& transform, Vec2 pen, float fontSize,
                        Color color) {
    const Quad quad{.kind = Kind::Glyph,
                    .transform = transform,
                    .rect = {pen, pen + fontSize},
                    .color = ToPixel(color),
                    .character = character};
    // Ink may reach outside the font square, so the test allows half a font size on each side: at
    // size 20 with the pen at x 100, it spans 90 to 130.
    const Rect ink{pen - fontSize * 0.5f, pen + fontSize * 1.5f};
    if (quad.color.a > 0 && IsOnScreen(transform, ink)) _quads.push_back(quad);
}

void DrawList::AddPicture(const SpritePtr& sprite, Quad quad) {
    if (!sprite || quad.color.a == 0 || !IsOnScreen(quad.transform, quad.rect)) return;
    // Searched from the newest, so a sprite drawn several times in a row is found at once.
    const auto latest = std::make_reverse_iterator(_sprites.end());
    const auto earliest = std::make_reverse_iterator(_sprites.begin());
    if (std::find(latest, earliest, sprite) == earliest) _sprites.push_back(sprite);
    quad.sprite = sprite.get();
    _quads.push_back(quad);
}

// Tests the upright box around the transformed rect, so a rotated quad may pass though only its
// box touches the screen. With a screen 800 wide, a centre at 820 and an extent of 30, the gap is
// 420 - 30 - 400 = -10, which overlaps. The cross product rejects transforms that flatten the rect
// to a line.
bool DrawList::IsOnScreen(const Transform& transform, const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 across = transform.xAxis * half.x;
    const Vec2 up = transform.yAxis * half.y;
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    const Vec2 centre = transform.Point(rect.Centre());
    const Vec2 gap = glm::abs(centre - _screenSize * 0.5f) - extent - _screenSize * 0.5f;
    // Written so that a NaN anywhere gives false.
    return half.x > 0 && half.y > 0 && across.x * up.y != across.y * up.x && gap.x < 0 &&
           gap.y < 0 && extent.x + extent.y < MAX_EXTENT;
}

}  // namespace engine
