/*
 * Lays text out in a fixed box and inspects the quads that come out. Draw sets the text to the
 * box's width and draws it into a new list, and the tests compare whole lists or look at single
 * quads. The calls within a test share one layout, so LineCount and Size describe the text drawn
 * last.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_folder.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/typeface.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

constexpr Rect BOX{{100, 100}, {400, 300}};

class TextLayoutTest : public testing::Test {
protected:
    DrawList Draw(std::string_view text, TextFormat format = {}, Color color = {},
                  double time = 0) {
        layout.Set(text, format, BOX.Size().x);
        DrawList list({1000, 1000});
        layout.Draw(list, {}, BOX, color, time);
        return list;
    }

    // Puts the quad's minimum corner through its transform, which gives its place in the list's
    // space.
    static Vec2 PenOf(const DrawList& list, std::size_t index) {
        const DrawList::Quad& quad = list.Quads()[index];
        return quad.transform.Point(quad.rect.min);
    }

    support::TemporaryFolder assets;
    AssetFolder folder{assets.Path()};
    SpriteLibrary library;
    Typeface typeface;
    TextLayout layout;
};

TEST_F(TextLayoutTest, AlignsTheCapitalsInTheBoxWhateverSpacesSurroundThem) {
    // The advance and the capital height are for size 1 and are scaled to the 50 used below.
    const Vec2 ink = Vec2(typeface.Advance(U'H'), typeface.CapitalHeight()) * 50.0f;
    const auto offBy = [&](HorizontalAlign horizontal, VerticalAlign vertical, Vec2 expected) {
        // Quad 0 is the H, since spaces draw nothing.
        return glm::distance(PenOf(Draw("  H ", {50, horizontal, vertical}), 0), expected);
    };

    EXPECT_LT(offBy(HorizontalAlign::Left, VerticalAlign::Bottom, BOX.min), 0.01f);
    EXPECT_LT(offBy(HorizontalAlign::Centre, VerticalAlign::Middle, BOX.Centre() - ink / 2.0f),
              0.01f);
    EXPECT_LT(offBy(HorizontalAlign::Right, VerticalAlign::Top, BOX.max - ink), 0.01f);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBreaksOnlyAWordThatCannotFit) {
    // The explicit break marks where wrapping must fall. Both texts have two lines, so it does not
    // matter which is drawn last.
    EXPECT_EQ(Draw("Tap to break the little wall"), Draw("Tap to break the\nlittle wall"));
    EXPECT_EQ(layout.LineCount(), 2);

    EXPECT_EQ(Draw(std::string(30, 'M')).Quads().size(), 30u);
    EXPECT_GT(layout.LineCount(), 1);
    EXPECT_LE(layout.Size().x, BOX.Size().x);
}

TEST_F(TextLayoutTest, ShrinksALongLineToItsBox) {
    const DrawList list = Draw(std::string(30, 'M'), {.overflow = TextOverflow::Shrink});

    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_NEAR(PenOf(list, 0).x, BOX.min.x, 0.01f);
}

TEST_F(TextLayoutTest, KernsPairs) {
    Draw("AV", {100});
    // The pair must be more than one unit tighter than its two advances added up.
    EXPECT_LT(layout.Size().x, (typeface.Advance(U'A') + typeface.Advance(U'V')) * 100 - 1);
}

TEST_F(TextLayoutTest, ColouredWordsAndIconsFadeWithTheLabelButKeepTheirColours) {
    // Written before the draw that looks the icon up by its name.
    assets.Write("art/icons/coin.svg", R"(<svg width="8" height="8"></svg>)");

    const DrawList list = Draw("a<color=red>b<sprite name=coin>", {}, Color::Rgb(0x0000FF, 0.2f));

    ASSERT_EQ(list.Quads().size(), 3u);
    // An opacity of 0.2 gives 51 of 255. It reaches the red word and the icon as well, though
    // neither takes the label's blue.
    EXPECT_EQ(list.Quads()[0].color, (platform::Pixel{0, 0, 255, 51}));
    EXPECT_EQ(list.Quads()[1].color, (platform::Pixel{255, 0, 0, 51}));
    EXPECT_EQ(list.Quads()[2].color, (platform::Pixel{255, 255, 255, 51}));
    EXPECT_EQ(list.Quads()[2].sprite, LoadSprite("icons/coin").get());
}

TEST_F(TextLayoutTest, OnlyAnimatedTagsChangeWithTime) {
    EXPECT_EQ(Draw("Still", {}, {}, 0), Draw("Still", {}, {}, 0.3));
    EXPECT_NE(Draw("<wave>Moving", {}, {}, 0), Draw("<wave>Moving", {}, {}, 0.3));
    EXPECT_NE(Draw("<swing>Moving", {}, {}, 0), Draw("<swing>Moving", {}, {}, 0.3));
}

}  // namespace
}  // namespace engine
