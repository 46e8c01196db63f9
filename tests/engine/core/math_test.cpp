/*
 * Checks number helpers, colour parsing and text forms at their edges: overflow, NaN, ties,
 * overshoot, malformed input and negative zero.
 */
#include "engine/core/math.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/text_form.h"

namespace engine {
namespace {

TEST(Math, IntegersSaturateAndHalvesRoundToEven) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
    // 1e19 lies above the 64-bit maximum of about 9.22e18, so it is clamped, while NaN becomes 0.
    EXPECT_EQ(SaturatingCast<std::int64_t>(1e19), INT64_MAX);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Math, SmoothDampFollowsTheSpringAndNeverOvershoots) {
    float velocity = 0;
    EXPECT_NEAR(SmoothDamp(10, 0, velocity, 0.2f, 0.1f), 7.3665f, 1e-3f);
    EXPECT_NEAR(velocity, -36.832f, 1e-2f);

    // At this speed one step of 0.1 would carry the value from 1 far past 0, so it stops on the
    // target and the velocity is cleared.
    velocity = -1000;
    EXPECT_EQ(SmoothDamp(1, 0, velocity, 0.2f, 0.1f), 0);
    EXPECT_EQ(velocity, 0);
}

TEST(Color, ParsesTheFourHexadecimalFormsAndNothingElse) {
    // In the short forms each digit counts twice, so F0a reads as FF00AA. A fourth digit is the
    // alpha.
    EXPECT_EQ(Color::Parse("#F0a"), Color::Rgb(0xFF00AA));
    EXPECT_EQ(Color::Parse("#F0a0"), Color::Rgb(0xFF00AA, 0));
    EXPECT_EQ(Color::Parse("#A90C01"), Color::Rgb(0xA90C01));
    EXPECT_EQ(Color::Parse("#A90C0100"), Color::Rgb(0xA90C01, 0));
    for (const char* bad : {"", "#", "A90C01", "#12345", "#12G", "#-1-1-1", "red"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

TEST(TextForm, GroupsDigitsAndWritesVectors) {
    EXPECT_EQ(GroupedText(999), "999");
    EXPECT_EQ(GroupedText(-123456), "-123,456");
    EXPECT_EQ(GroupedText(1000000), "1,000,000");
    EXPECT_EQ(VectorText({1.5f, -0.5f, -0.0f}), "(1.50, -0.50, 0.00)");
}

}  // namespace
}  // namespace engine
