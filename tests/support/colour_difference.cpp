/*
 * Turns sRGB pixels into CIELAB and measures how far apart two such colours are. `ToLab` undoes
 * the sRGB curve, passes through XYZ relative to the white and applies `LabCurve`; `Ciede2000`
 * then divides the steps in lightness, chroma and hue by their own weights and joins them. Angles
 * are in degrees throughout.
 */
#include "support/colour_difference.h"

#include <cmath>
#include <numbers>

namespace support {
namespace {

constexpr double DEGREES = 180 / std::numbers::pi;

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Dark channels lie on a straight line: 10 is 0.039 and is divided, while 11 is 0.043 and
    // takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    constexpr double EPSILON = 216.0 / 24389;
    constexpr double KAPPA = 24389.0 / 27;
    // The two branches meet at `EPSILON`, where both give 6/29, so the curve has no jump.
    return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16) / 116;
}

double Seventh(double x) {
    const double square = x * x;
    return square * square * square * x;
}

/// In degrees from 0 to 360; 0 for a grey.
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double hue = std::atan2(b, a) * DEGREES;
    return hue < 0 ? hue + 360 : hue;
}

double Cos(double degrees) {
    return std::cos(degrees / DEGREES);
}

double Sin(double degrees) {
    return std::sin(degrees / DEGREES);
}

}  // namespace

Lab ToLab(platform::Pixel pixel) {
    const double r = Linear(pixel.r);
    const double g = Linear(pixel.g);
    const double b = Linear(pixel.b);
    // sRGB's primaries, each relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Ciede2000(const Lab& one, const Lab& other) {
    const double meanChroma = (std::hypot(one.a, one.b) + std::hypot(other.a, other.b)) / 2;
    // Near 0.5 for greys and near 0 for vivid colours, so it stretches `a` most where chroma is
    // low; at a mean chroma of 25 it is about 0.146.
    const double g =
        0.5 * (1 - std::sqrt(Seventh(meanChroma) / (Seventh(meanChroma) + Seventh(25))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * other.a;
    const double c1 = std::hypot(a1, one.b);
    const double c2 = std::hypot(a2, other.b);
    const double h1 = Hue(one.b, a1);
    const double h2 = Hue(other.b, a2);
    const bool grey = c1 * c2 == 0;

    double hueStep = grey ? 0 : h2 - h1;
    // Takes the short way round the circle: from 350 to 10 the step is -340, which becomes 20.
    if (hueStep > 180) hueStep -= 360;
    if (hueStep < -180) hueStep += 360;
    const double deltaL = other.l - one.l;
    const double deltaC = c2 - c1;
    const double deltaH = 2 * std::sqrt(c1 * c2) * Sin(hueStep / 2);

    const double meanL = (one.l + other.l) / 2;
    const double meanC = (c1 + c2) / 2;
    double meanH = h1 + h2;
    // A grey has no hue to average. With a grey's hue at 0, the sum is already the other colour's
    // hue, so it is not halved.
    if (!grey) {
        if (std::abs(h1 - h2) <= 180) {
            meanH /= 2;
        } else {
            // Hues 350 and 20 sum to 370 and give 5, the middle of the short arc, where plain
            // halving would give 185.
            meanH = (meanH < 360 ? meanH + 360 : meanH - 360) / 2;
        }
    }

    const double t = 1 - 0.17 * Cos(meanH - 30) + 0.24 * Cos(2 * meanH) +
                     0.32 * Cos(3 * meanH + 6) - 0.20 * Cos(4 * meanH - 63);
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * std::sqrt(Seventh(meanC) / (Seventh(meanC) + Seventh(25)));
    const double lightness50 = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * lightness50 / std::sqrt(20 + lightness50);
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    // Matters only for hues around 275, where `rotation` peaks at 30; it couples the chroma and
    // hue steps in the sum below.
    const double rt = -Sin(2 * rotation) * rc;

    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace support
