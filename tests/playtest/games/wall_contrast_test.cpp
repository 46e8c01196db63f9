#include <array>

#include <gtest/gtest.h>

#include "support/colour_difference.h"

namespace playtest {
namespace {

using platform::Pixel;
using support::Lab;

TEST(ColourDifference, MatchesThePublishedPairs) {
    struct Case {
        Lab one;
        Lab other;
        double difference;
    };
    // Among them the pairs that take each branch of the mean hue and of the hue step.
    constexpr std::array<Case, 12> CASES{{
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0010}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    }};
    for (const Case& pair : CASES) {
        EXPECT_NEAR(support::Ciede2000(pair.one, pair.other), pair.difference, 1e-4)
            << pair.other.l << " " << pair.other.a << " " << pair.other.b;
        EXPECT_NEAR(support::Ciede2000(pair.other, pair.one), pair.difference, 1e-4);
    }
}

TEST(ColourDifference, ReadsPixelsAsSrgbUnderD65) {
    struct Case {
        Pixel pixel;
        Lab lab;
    };
    constexpr std::array<Case, 4> CASES{{
        {{255, 255, 255, 255}, {100, 0, 0}},
        {{0, 0, 0, 255}, {0, 0, 0}},
        {{255, 0, 0, 255}, {53.2408, 80.0925, 67.2032}},
        {{0, 0, 255, 255}, {32.2970, 79.1875, -107.8602}},
    }};
    for (const Case& colour : CASES) {
        const Lab lab = support::ToLab(colour.pixel);
        EXPECT_NEAR(lab.l, colour.lab.l, 0.01);
        EXPECT_NEAR(lab.a, colour.lab.a, 0.01);
        EXPECT_NEAR(lab.b, colour.lab.b, 0.01);
    }
}

}  // namespace
}  // namespace playtest
