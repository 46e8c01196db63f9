#pragma once

#include <algorithm>
#include <cmath>

#include "platform/video/bitmap.h"

namespace platform {

/// The largest area of a given shape that fits in the middle of a frame.
struct Letterbox {
    Letterbox(PixelSize shape, PixelSize frame) {
        const double scale = std::min(static_cast<double>(frame.width) / shape.width,
                                      static_cast<double>(frame.height) / shape.height);
        size = {std::max(1, static_cast<int>(std::lround(shape.width * scale))),
                std::max(1, static_cast<int>(std::lround(shape.height * scale)))};
        left = (frame.width - size.width) / 2;
        top = (frame.height - size.height) / 2;
    }

    PixelSize size;
    int left = 0;
    int top = 0;
};

}  // namespace platform
