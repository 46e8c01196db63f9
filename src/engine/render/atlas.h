#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "platform/video/bitmap.h"
#include "platform/video/renderer.h"

namespace engine {

/// One texture that many pictures share, packed in shelves. Nothing is removed from it: a full
/// atlas is replaced. Its areas are in texels from the top left corner.
class Atlas {
public:
    /// Texels that surround each picture, so that smooth sampling never reaches a neighbour.
    static constexpr int MARGIN = 1;

    Atlas(platform::Renderer& renderer, platform::PixelSize size);

    /// Gives the picture's area, or nothing if there is no room. The bitmap must not be empty.
    std::optional<Rect> Add(const platform::Bitmap& bitmap);

    const platform::Texture& Texture() const { return _texture; }
    /// Opaque white, so that plain fills join the same batch as everything else.
    const Rect& White() const { return _white; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(platform::PixelSize size);

    platform::Texture _texture;
    std::vector<Shelf> _shelves;
    Rect _white;
};

}  // namespace engine
