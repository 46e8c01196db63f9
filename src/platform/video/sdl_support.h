#pragma once

#include <string_view>

#include "platform/video/bitmap.h"

struct SDL_Surface;

// Shared by the sources of this folder, and of no use outside it.

namespace platform {

/// Throws "<failure>: <the reason that SDL gives>".
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Copies a 32-bit surface and frees it. A null surface gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace platform
