/*
 * Holds a picture as either a parsed SVG or a bitmap and turns it into pixels at whatever size is
 * asked for. The variant decides how: an SVG draws itself afresh, a bitmap is resampled. Loading
 * by path and the stored string form both go through the one sprite library.
 */
#include "engine/render/sprite.h"

#include <utility>
#include <vector>

#include "engine/render/sprite_library.h"

namespace engine {
namespace {

/// Takes the nearest pixel; the device smooths what remains when it draws.
platform::Bitmap Resampled(const platform::Bitmap& source, platform::PixelSize size) {
    if (source.IsEmpty()) return {};
    platform::Bitmap result(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Integer division rounds down, so the index stays inside the source: widening 4
            // pixels to 6 reads columns 0, 0, 1, 2, 2, 3.
            result.At(x, y) =
                source.At(x * source.Width() / size.width, y * source.Height() / size.height);
        }
    }
    return result;
}

}  // namespace

Sprite::Sprite(platform::SvgImage image) : _size(image.Width(), image.Height()) {
    const std::vector<float> slices = image.Numbers("data-slice");
    // Anything but four numbers, none negative, leaves the borders at zero and the sprite
    // unsliced. The count comes first because an empty list has no minimum.
    if (slices.size() == 4 && std::ranges::min(slices) >= 0) {
        _slices = {slices[0], slices[1], slices[2], slices[3]};
    }
    // Moved only now, as the slices above are still read from `image`.
    _source = std::move(image);
}

Sprite::Sprite(platform::Bitmap bitmap, Vec2 pivot)
    : _size(bitmap.Width(), bitmap.Height()), _pivot(pivot), _source(std::move(bitmap)) {}

platform::Bitmap Sprite::Rasterise(platform::PixelSize size) const {
    if (const auto* image = std::get_if<platform::SvgImage>(&_source))
        return image->Rasterise(size);
    return Resampled(std::get<platform::Bitmap>(_source), size);
}

SpritePtr LoadSprite(std::string_view path) {
    return SpriteLibrary::Get().Load(path);
}

SpritePtr StringForm<SpritePtr>::Read(const std::string& path) {
    return path.empty() ? nullptr : LoadSprite(path);
}

std::string StringForm<SpritePtr>::Write(const SpritePtr& sprite) {
    return SpriteLibrary::Get().PathOf(sprite);
}

}  // namespace engine
