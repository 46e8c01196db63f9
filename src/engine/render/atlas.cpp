#include "engine/render/atlas.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Pixel;

/// Repeats the edges, so that pictures drawn side by side stay opaque up to where they meet.
Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap result({bitmap.Width() + 2 * Atlas::MARGIN, bitmap.Height() + 2 * Atlas::MARGIN});
    for (int y = 0; y < result.Height(); ++y) {
        const int row = std::clamp(y - Atlas::MARGIN, 0, bitmap.Height() - 1);
        for (int x = 0; x < result.Width(); ++x) {
            result.At(x, y) = bitmap.At(std::clamp(x - Atlas::MARGIN, 0, bitmap.Width() - 1), row);
        }
    }
    return result;
}

Pixel MostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    Pixel best = bitmap.At(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height() - 1); ++row) {
        for (int col = std::max(x - 1, 0); col <= std::min(x + 1, bitmap.Width() - 1); ++col) {
            if (bitmap.At(col, row).a > best.a) best = bitmap.At(col, row);
        }
    }
    return best;
}

/// Smooth sampling mixes in the colour of clear texels, which would show as a dark fringe.
void ColourClearTexels(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a > 0) continue;
            const Pixel neighbour = MostOpaqueAround(bitmap, x, y);
            bitmap.At(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
        }
    }
}

}  // namespace

Atlas::Atlas(platform::Renderer& renderer, platform::PixelSize size)
    : _texture(renderer.CreateTexture(size)) {
    _white = Add(Bitmap({1, 1}, {255, 255, 255, 255})).value_or(Rect{});
}

std::optional<Rect> Atlas::Add(const Bitmap& bitmap) {
    Shelf* shelf = FindShelf({bitmap.Width() + 2 * MARGIN, bitmap.Height() + 2 * MARGIN});
    if (!shelf) return std::nullopt;

    Bitmap padded = WithMargin(bitmap);
    ColourClearTexels(padded);
    _texture.Update(shelf->used, shelf->top, padded);
    const Vec2 corner(shelf->used + MARGIN, shelf->top + MARGIN);
    shelf->used += padded.Width();
    return Rect{corner, corner + Vec2(bitmap.Width(), bitmap.Height())};
}

Atlas::Shelf* Atlas::FindShelf(platform::PixelSize size) {
    const platform::PixelSize limit = _texture.Size();
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.height <= shelf.height && shelf.used + size.width <= limit.width;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    if (lowest && lowest->height <= 2 * size.height) return lowest;

    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (size.width > limit.width || top + size.height > limit.height) return lowest;
    // A little headroom lets pictures of nearly the same height share the shelf.
    return &_shelves.emplace_back(Shelf{top, std::min(size.height * 9 / 8, limit.height - top)});
}

}  // namespace engine
