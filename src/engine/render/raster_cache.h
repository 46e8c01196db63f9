#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/atlas.h"

namespace engine {

class Sprite;

/// How large a raster cache's atlas is at first, and how large it may grow, in texels a side.
struct AtlasSides {
    int first = 1024;
    int largest = 2048;
};

/// Sprites and glyphs, rasterised into one atlas at the sizes at which they are shown. A full atlas
/// is emptied, and grows (up to a limit) only if it fills again soon.
class RasterCache {
public:
    enum class Fit {
        Exact,
        /// Any raster of about the right size will do, so that an animation needs only a few.
        Near,
    };

    struct Raster {
        Vec2 size{};     ///< What was asked for: a sprite's pixels, or a glyph's font size twice.
        Rect area;       ///< In the atlas. Empty if there is nothing to draw.
        Vec2 bearing{};  ///< From a glyph's pen to the bottom left of its area, y up.
    };

    /// `beforeEmptying` must draw whatever still refers to the atlas.
    RasterCache(platform::Renderer& renderer, std::function<void()> beforeEmptying,
                AtlasSides sides = {});

    void BeginFrame() { ++_framesSinceEmptied; }
    /// Between frames: drops every raster and makes a new atlas of the same size, for the device
    /// has lost the old one.
    void Forget();

    Raster OfSprite(const Sprite& sprite, Vec2 pixels, Fit fit);
    Raster OfGlyph(char32_t character, float fontPixels, Fit fit);

    const Atlas& CurrentAtlas() const { return _atlas; }
    /// How many pictures have been rasterised so far.
    int RasterCount() const { return _rasterCount; }

private:
    /// A character, or a sprite's id in the upper half.
    using Source = std::uint64_t;

    const Raster* Find(Source source, Vec2 size, Fit fit) const;
    Vec2 SizeToRasterise(Source source, Vec2 size, Fit fit) const;
    Raster Store(Source source, Raster raster, const platform::Bitmap& bitmap);
    void MakeRoom();

    platform::Renderer& _renderer;
    std::function<void()> _beforeEmptying;
    int _largestSide;
    Atlas _atlas;
    std::unordered_map<Source, std::vector<Raster>> _rasters;
    std::int64_t _framesSinceEmptied = 0;
    int _rasterCount = 0;
};

}  // namespace engine
