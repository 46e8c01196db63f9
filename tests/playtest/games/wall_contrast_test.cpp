#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/render/display.h"
#include "gameplay/board/board_cell_generator.h"
#include "playtest/games/game_fixture.h"
#include "support/colour_difference.h"

namespace playtest {
namespace {

using engine::Vec2;
using platform::Bitmap;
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

/// As large as the largest shipped boards, whose walls are the thinnest on the screen. Its four
/// rows, with every side breakable, are: dry; water and dry in turn; water; dry. So there are
/// walls of both directions between water and a dry cell, and between water and water.
std::string WallsOnWater() {
    std::string cells;
    for (int y = 10; y <= 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            const bool full = y == 11 || (y == 12 && x % 2 == 0);
            cells += fmt::format(
                R"({}{{"cell":{{"x":{},"y":{},"cellStatus":{},"edges":{{"T":1,"D":1,"L":1,"R":1}}}}}})",
                cells.empty() ? "" : ",", x, y, full ? 1 : 0);
        }
    }
    return fmt::format(
        R"({{"moveCount":9,"size":{{"x":13,"y":24}},"cameraOffset":{{"x":0,"y":-2.63,"z":0}},"cells":[{}]}})",
        cells);
}

struct Side {
    char letter;
    engine::Vec2i step;  ///< From the wall's cell to the cell on its other side.
};

constexpr std::array<Side, 4> SIDES{{{'R', {1, 0}}, {'L', {-1, 0}}, {'D', {0, 1}}, {'T', {0, -1}}}};

Pixel At(const Bitmap& picture, Vec2 screen) {
    const int x = static_cast<int>(std::floor(screen.x));
    const int row = picture.Height() - 1 - static_cast<int>(std::floor(screen.y));
    return picture.At(x, row);
}

struct Contrast {
    double difference = 0;
    Pixel water;  ///< As found beside the wall.
};

/// How much a wall stands out from the water on one side of it: its most distinct band at least
/// two pixels across, its face, its rim or an outline, each pixel compared with that water.
/// The profiles run from the wall's middle line into the water, at three places along the wall,
/// and the least distinct of them counts.
Contrast MeasureSide(const Bitmap& picture, Vec2 wall, Vec2 towardWater, float cell) {
    const Vec2 along(towardWater.y, -towardWater.x);
    // Nothing but the wall and water lies this near to its middle line: the glints start further
    // out, and a crossing wall's end further along.
    const int reach = static_cast<int>(0.25f * cell);
    const int length = static_cast<int>(0.5f * cell);
    Contrast least{1e9, {}};
    for (const float offset : {-0.25f, 0.0f, 0.25f}) {
        std::vector<Pixel> profile;
        profile.reserve(length);
        for (int step = 0; step < length; ++step) {
            profile.push_back(At(
                picture, wall + along * (offset * cell) + towardWater * static_cast<float>(step)));
        }
        // The water is the commonest colour of the profile's outer half, flat as it is drawn.
        std::map<std::array<std::uint8_t, 3>, int> counts;
        for (auto pixel = profile.begin() + reach; pixel != profile.end(); ++pixel) {
            ++counts[{pixel->r, pixel->g, pixel->b}];
        }
        const auto commonest =
            std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
        const Pixel water{commonest->first[0], commonest->first[1], commonest->first[2], 255};

        double best = 0;
        for (int step = 0; step + 1 < reach; ++step) {
            best = std::max(best, std::min(support::ColourDifference(profile[step], water),
                                           support::ColourDifference(profile[step + 1], water)));
        }
        if (best < least.difference) least = {best, water};
    }
    return least;
}

class WallContrast : public GameFixture {};

TEST_F(WallContrast, EveryBreakableWallStandsOutFromEveryWaterColour) {
    constexpr double LEAST = 25;
    struct Water {
        std::string_view name;
        Pixel colour;
    };
    constexpr std::array<Water, 6> WATERS{{{"light blue", {0x29, 0xB2, 0xFF, 255}},
                                           {"pink", {0xF3, 0x23, 0x5F, 255}},
                                           {"orange", {0xF5, 0x8F, 0x01, 255}},
                                           {"green", {0x3D, 0xC1, 0x5C, 255}},
                                           {"royal blue", {0x36, 0x5D, 0xF1, 255}},
                                           {"purple", {0x7D, 0x16, 0xFD, 255}}}};
    StoreLevel(12);
    ReplaceLevel(12, WallsOnWater());

    std::string figures;
    bool allHold = true;
    for (std::size_t first = 0; first < WATERS.size(); ++first) {
        // The first board of a game takes the first colour.
        Quit();
        auto& palette = *Core::Board::BoardCellGenerator::WaterColors;
        std::rotate(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(first),
                    palette.end());
        Start();
        RunSeconds(1);
        const Water& water = WATERS[first];
        const Bitmap picture = engine::Display::Get().Screenshot();
        const State state = Now();
        const float cell =
            glm::distance(state.Wall("Wall_R_0_11").at, state.Wall("Wall_R_1_11").at);

        int measured = 0;
        double least = 1e9;
        std::string worst;
        for (const WallState& wall : state.walls) {
            if (!wall.breakable) continue;
            char letter = 0;
            int x = 0;
            int y = 0;
            ASSERT_EQ(std::sscanf(wall.name.c_str(), "Wall_%c_%d_%d", &letter, &x, &y), 3);
            const Side& side = *std::ranges::find(SIDES, letter, &Side::letter);
            const engine::Vec2i beyond = engine::Vec2i(x, y) + side.step;
            for (const auto& [cellAt, toward] : {std::pair{engine::Vec2i(x, y), -Vec2(side.step)},
                                                 std::pair{beyond, Vec2(side.step)}}) {
                if (!state.IsFilled(cellAt.x, cellAt.y)) continue;
                const Contrast contrast = MeasureSide(picture, wall.at, toward, cell);
                EXPECT_LT(support::ColourDifference(contrast.water, water.colour), 1)
                    << wall.name << ": the water beside it is not " << water.name;
                ++measured;
                if (contrast.difference < least) {
                    least = contrast.difference;
                    worst = wall.name;
                }
            }
        }
        EXPECT_GE(measured, 60) << "on " << water.name;
        allHold = allHold && least >= LEAST;
        figures += fmt::format("{}: {:.1f} ({}); ", water.name, least, worst);
        std::string key = fmt::format("least_on_{}", water.name);
        std::ranges::replace(key, ' ', '_');
        RecordProperty(key, fmt::format("{:.1f}", least));
    }
    EXPECT_TRUE(allHold) << "least difference, and its wall, on each water colour: " << figures;
}

}  // namespace
}  // namespace playtest
