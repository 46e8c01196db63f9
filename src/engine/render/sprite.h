#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/store/record.h"
#include "platform/video/bitmap.h"
#include "platform/video/svg_image.h"

namespace engine {

/// The widths of a nine-slice sprite's edges, which do not stretch, in the units of its size.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A picture that never changes, shared by everything that shows it. It holds no device resource.
class Sprite {
public:
    /// Nine-slice borders come from the root's `data-slice="left top right bottom"`.
    explicit Sprite(platform::SvgImage image);
    /// Covers the whole bitmap.
    explicit Sprite(platform::Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f});

    /// Never reused, unlike an address.
    std::uint32_t Id() const { return _id; }
    /// The size that the picture states for itself.
    Vec2 Size() const { return _size; }
    /// The point that a world object holds it by, as fractions of its size.
    Vec2 Pivot() const { return _pivot; }
    const Borders& Slices() const { return _slices; }
    bool IsSliced() const { return _slices != Borders{}; }

    platform::Bitmap Rasterise(platform::PixelSize size) const;

private:
    static inline std::uint32_t _lastId = 0;

    std::uint32_t _id = ++_lastId;
    Vec2 _size{};
    Vec2 _pivot{0.5f, 0.5f};
    Borders _slices;
    std::variant<platform::Bitmap, platform::SvgImage> _source;
};

/// Null stands for no sprite, and draws nothing.
using SpritePtr = std::shared_ptr<const Sprite>;

/// `LoadSprite("hud/coin")` is art/hud/coin.svg, read once. A sprite that is missing or broken is
/// logged once and gives null.
SpritePtr LoadSprite(std::string_view path);

/// A stored field that holds a sprite names it by its path, as `LoadSprite` takes it.
template <>
struct StringForm<SpritePtr> {
    static SpritePtr Read(const std::string& path);
    static std::string Write(const SpritePtr& sprite);
};

}  // namespace engine
