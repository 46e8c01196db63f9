#include "engine/render/raster_cache.h"

#include <utility>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/render/sprite.h"
#include "engine/render/typeface.h"

namespace engine {
namespace {

/// An atlas that fills within this many frames is too small for the scene.
constexpr int CROWDED_FRAMES = 30;

/// Larger things are drawn magnified, so that no single one takes the whole atlas.
constexpr float MAX_SPRITE_SIDE = 1280;
constexpr float MAX_FONT_PIXELS = 512;

/// How a raster's size may compare with the size shown, while that is changing.
constexpr float NEAR_MIN = 0.92f;
constexpr float NEAR_MAX = 1.7f;
/// Well beyond the rounding of a float, so that what fails the range widened by it is out of it.
constexpr float NEAR_LOOSENESS = 0.99f;
/// A new raster for something that changes lies in the middle of that range.
constexpr float NEAR_HEADROOM = 1.25f;
/// Smaller things that change share one raster: a pop-in passes them in a frame or two.
constexpr float NEAR_SMALLEST = 8;

/// Stretching an SVG further than this would visibly change the width of its strokes.
constexpr float MAX_STRETCH = 1.15f;

float Longer(Vec2 size) {
    return std::max(size.x, size.y);
}

Vec2 LimitedSpriteSize(Vec2 pixels) {
    return glm::max(glm::round(pixels * std::min(1.0f, MAX_SPRITE_SIDE / Longer(pixels))), 1.0f);
}

Vec2 InProportion(const Sprite& sprite, Vec2 pixels) {
    const Vec2 scale = pixels / glm::max(sprite.Size(), 1e-3f);
    const Vec2 even = sprite.Size() * Longer(scale);
    // The two pixels allow for the rounding of a thin sprite's short side.
    const Vec2 allowed = pixels * MAX_STRETCH + 2.0f;
    return even.x <= allowed.x && even.y <= allowed.y ? pixels : even;
}

/// Eighths of a pixel are as fine as the font goes.
float LimitedFontSize(float pixels) {
    return std::round(std::clamp(pixels, 1.0f, MAX_FONT_PIXELS) * 8) / 8;
}

Vec2 NotTiny(Vec2 size, RasterCache::Fit fit) {
    if (fit == RasterCache::Fit::Exact) return size;
    return size * std::max(1.0f, NEAR_SMALLEST / std::max(Longer(size), 1e-3f));
}

}  // namespace

RasterCache::RasterCache(platform::Renderer& renderer, std::function<void()> beforeEmptying,
                         AtlasSides sides)
    : _renderer(renderer),
      _beforeEmptying(std::move(beforeEmptying)),
      _largestSide(sides.largest),
      _atlas(renderer, {sides.first, sides.first}) {}

RasterCache::Raster RasterCache::OfSprite(const Sprite& sprite, Vec2 pixels, Fit fit) {
    const Source source = Source{sprite.Id()} << 32;
    const Vec2 wanted = LimitedSpriteSize(NotTiny(InProportion(sprite, pixels), fit));
    if (const Raster* found = Find(source, wanted, fit)) return *found;

    const Vec2 size = LimitedSpriteSize(SizeToRasterise(source, wanted, fit));
    return Store(source, {size}, sprite.Rasterise({RoundToInt(size.x), RoundToInt(size.y)}));
}

RasterCache::Raster RasterCache::OfGlyph(char32_t character, float fontPixels, Fit fit) {
    const Vec2 wanted(LimitedFontSize(NotTiny(Vec2(fontPixels), fit).x));
    if (const Raster* found = Find(character, wanted, fit)) return *found;

    const float size = LimitedFontSize(SizeToRasterise(character, wanted, fit).x);
    const platform::GlyphImage glyph = Typeface::Get().Rasterise(character, size);
    const Vec2 bearing(glyph.left, glyph.top - glyph.bitmap.Height());
    return Store(character, {.size = Vec2(size), .bearing = bearing}, glyph.bitmap);
}

const RasterCache::Raster* RasterCache::Find(Source source, Vec2 size, Fit fit) const {
    const auto rasters = _rasters.find(source);
    if (rasters == _rasters.end()) return nullptr;

    const Raster* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    // Most rasters are far from the size, and a looser test without divisions passes them by.
    const Vec2 least = size * (NEAR_MIN * NEAR_LOOSENESS);
    const Vec2 most = size * (NEAR_MAX / NEAR_LOOSENESS);
    for (const Raster& raster : rasters->second) {
        if (raster.size == size) return &raster;
        if (fit == Fit::Exact) continue;
        if (glm::any(glm::lessThan(raster.size, least)) ||
            glm::any(glm::greaterThan(raster.size, most))) {
            continue;
        }
        const Vec2 ratio = raster.size / size;
        const float distance = Longer(glm::abs(ratio - 1.0f));
        const bool isNear = std::min(ratio.x, ratio.y) >= NEAR_MIN && Longer(ratio) <= NEAR_MAX;
        if (isNear && distance < nearestDistance) {
            nearest = &raster;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vec2 RasterCache::SizeToRasterise(Source source, Vec2 size, Fit fit) const {
    // What is seen for the first time most likely stays as it is.
    return fit == Fit::Near && _rasters.contains(source) ? size * NEAR_HEADROOM : size;
}

RasterCache::Raster RasterCache::Store(Source source, Raster raster,
                                       const platform::Bitmap& bitmap) {
    ++_rasterCount;
    if (!bitmap.IsEmpty()) {
        std::optional<Rect> area = _atlas.Add(bitmap);
        // Emptying it and growing it twice gives the largest atlas, which holds any one picture.
        for (int attempt = 0; !area && attempt < 3; ++attempt) {
            MakeRoom();
            area = _atlas.Add(bitmap);
        }
        raster.area = area.value_or(Rect{});
    }
    return _rasters[source].emplace_back(raster);
}

void RasterCache::Forget() {
    _atlas = Atlas(_renderer, _atlas.Texture().Size());
    _rasters.clear();
    _framesSinceEmptied = 0;
}

void RasterCache::MakeRoom() {
    _beforeEmptying();
    platform::PixelSize size = _atlas.Texture().Size();
    if (_framesSinceEmptied < CROWDED_FRAMES) {
        int& shorter = size.width <= size.height ? size.width : size.height;
        shorter = std::min(shorter * 2, _largestSide);
    }
    _atlas = Atlas(_renderer, size);
    _rasters.clear();
    _framesSinceEmptied = 0;
}

}  // namespace engine
