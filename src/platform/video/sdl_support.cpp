/*
 * Turns SDL's error text into an exception and an SDL surface into a bitmap of RGBA bytes.
 */
#include "platform/video/sdl_support.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace platform {

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    // Frees the surface even if allocating the bitmap throws.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owner(surface, SDL_FreeSurface);
    Bitmap bitmap({surface->w, surface->h});
    // Both pitches are passed because a surface may pad its rows.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.Pitch());
    return bitmap;
}

}  // namespace platform
