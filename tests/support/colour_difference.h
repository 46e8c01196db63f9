#pragma once

#include "platform/video/bitmap.h"

// Measures how far apart two colours look, for the tests that read pictures.

namespace support {

/// CIELAB under the D65 white.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

/// An sRGB pixel; its alpha is ignored.
Lab ToLab(platform::Pixel pixel);

/// CIEDE2000 with the parametric factors at 1. About 1 is a difference a trained eye just sees;
/// 2.3 is the usual "just noticeable".
double Ciede2000(const Lab& one, const Lab& other);

inline double ColourDifference(platform::Pixel one, platform::Pixel other) {
    return Ciede2000(ToLab(one), ToLab(other));
}

}  // namespace support
