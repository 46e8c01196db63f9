/*
 * Allocates a block of pixels row by row and turns it into PNG bytes in memory, with SDL_image
 * writing through a stream over a presized buffer.
 */
#include "platform/video/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/video/sdl_support.h"

namespace platform {

// IndexOf reads _size, so _size must stay declared before _pixels. Negative sides become 0: {-3,
// 5} gives {0, 5} and no pixels.
Bitmap::Bitmap(PixelSize size, Pixel fill)
    : _size{std::max(size.width, 0), std::max(size.height, 0)},
      _pixels(IndexOf(0, _size.height), fill) {}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // Room for pixels that do not compress at all, with their row filters and chunk headers.
    std::vector<std::uint8_t> png(_pixels.size() * 6 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(Data()), Width(), Height(), 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    const bool encoded = !IsEmpty() && surface && IMG_SavePNG_RW(surface, stream, 0) == 0;
    // The stream's position is the number of bytes written, so it is read before the stream
    // closes.
    png.resize(SDL_RWtell(stream));
    SDL_FreeSurface(surface);
    SDL_RWclose(stream);
    if (!encoded) ThrowSdlError("cannot encode the picture as PNG");
    return png;
}

}  // namespace platform
