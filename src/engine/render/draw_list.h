#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/small_vector.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "platform/video/bitmap.h"

namespace engine {

/// One frame's picture, back to front, as plain data: filling it rasterises nothing and touches no
/// device. Each `transform` maps the caller's own units to logical screen pixels, y up. What is
/// off the screen, fully transparent or under an opaque fill of the whole screen is left out, so it
/// never makes two lists differ.
class DrawList {
public:
    struct Quad {
        enum class Kind : std::uint8_t { Fill, Sprite, NineSlice, Glyph };

        Kind kind = Kind::Fill;
        Transform transform;
        Rect rect;  ///< For a glyph: the square of the font size, with the pen at `min`.
        platform::Pixel color;
        platform::Pixel topColor;  ///< For a fill.
        const Sprite* sprite = nullptr;
        float borderScale = 0;
        char32_t character = 0;

        bool operator==(const Quad&) const = default;
    };

    /// What a list shows under its quads until it is given a background.
    static constexpr platform::Pixel DEFAULT_BACKGROUND{0, 0, 0, 255};

    explicit DrawList(Vec2 screenSize = {});

    /// Empties the list and keeps its memory.
    void Reset(Vec2 screenSize);

    void SetBackground(Color color);
    void AddSolid(const Transform& transform, const Rect& rect, Color color);
    void AddGradient(const Transform& transform, const Rect& rect, Color bottom, Color top);
    /// Stretches the whole sprite over `rect`.
    void AddSprite(const SpritePtr& sprite, const Transform& transform, const Rect& rect,
                   Color tint = {});
    /// Stretches only what lies between the sprite's borders, each unit of which is `borderScale`
    /// units of `rect`. Borders that do not fit shrink together, so corners stay round. A sprite
    /// without borders is stretched whole.
    void AddNineSlice(const SpritePtr& sprite, const Transform& transform, const Rect& rect,
                      Color tint = {}, float borderScale = 1);
    /// `pen` is on the baseline. Letters that share a transform stay evenly spaced.
    void AddGlyph(char32_t character, const Transform& transform, Vec2 pen, float fontSize,
                  Color color);

    Vec2 ScreenSize() const { return _screenSize; }
    platform::Pixel Background() const { return _background; }
    std::span<const Quad> Quads() const { return {_quads.data(), _quads.size()}; }
    /// Whether its first quad is an opaque fill of the whole screen, which hides the background.
    bool IsCovered() const { return _coversBelow; }
    /// Tells what it holds from one reset to the next apart from what it held before, and from
    /// what any other list holds.
    std::uint64_t Drawing() const { return _drawing; }

    /// Whether the two show the same, whatever keeps their sprites alive.
    bool operator==(const DrawList& other) const {
        return _screenSize == other._screenSize && _background == other._background &&
               std::ranges::equal(_quads, other._quads);
    }

private:
    bool IsOnScreen(const Transform& transform, const Rect& rect) const;
    bool HidesScreen(const Quad& fill) const;
    void AddFill(const Quad& quad);
    void AddPicture(const SpritePtr& sprite, Quad quad);

    Vec2 _screenSize;
    platform::Pixel _background = DEFAULT_BACKGROUND;
    // Most lists are one splash's quad of one sprite, drawn again on every frame while it moves:
    // those touch no memory but the list's own.
    SmallVector<Quad> _quads;
    SmallVector<SpritePtr> _sprites;  ///< Keeps alive what the quads point to.
    /// Whether a fill of the whole screen dropped what was added before it.
    bool _coversBelow = false;
    static inline std::uint64_t _drawings = 0;
    std::uint64_t _drawing = ++_drawings;
};

}  // namespace engine
