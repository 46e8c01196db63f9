/*
 * Paints small draw lists into an offscreen window of 128 by 128 pixels and checks the pixels that
 * come back. A test fills the shared list, hands it to the painter as a Composition and reads the
 * painter's picture. The painter keeps state from one paint to the next: a list just changed is
 * painted as moving, and the same list painted again as at rest, so the number and order of paints
 * decide what a test sees. Where the right pixels are hard to state, the picture is compared with
 * that of a new painter on the same renderer.
 */
#include "engine/render/painter.h"

#include <optional>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/typeface.h"
#include "platform/video/window.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr int SIDE = 128;
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};

// Wraps the content in an image of 20 by 20 whose shapes are white unless they name a fill. Text
// that does not parse gives null, which a test would then pass on as its sprite.
SpritePtr Svg(std::string_view content, std::string_view attributes = "") {
    const auto image = platform::SvgImage::Parse(
        fmt::format(R"(<svg width="20" height="20" fill="#fff" {}>{}</svg>)", attributes, content));
    return image ? std::make_shared<Sprite>(*image) : nullptr;
}

/// How many pixels between two corners, the second excluded, are not of a colour.
int CountOthers(const Bitmap& picture, Pixel color, Vec2i from = {0, 0}, Vec2i to = {SIDE, SIDE}) {
    int count = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            count += picture.At(x, y) != color;
        }
    }
    return count;
}

class PainterTest : public testing::Test {
protected:
    Bitmap PaintOnce() {
        painter.Paint(Composition(list));
        return renderer.ReadPixels(*painter.Picture());
    }

    // The first paint takes in what is new or has moved; the second finds the list unchanged and
    // lets it settle. Only the second is read back.
    Bitmap PaintAtRest() {
        painter.Paint(Composition(list));
        return PaintOnce();
    }

    /// The list as a painter with nothing kept paints it, once or, at rest, twice.
    Bitmap PaintedAfresh(bool atRest = false) {
        Painter fresh{renderer};
        fresh.Paint(Composition(list));
        if (atRest) fresh.Paint(Composition(list));
        return renderer.ReadPixels(*fresh.Picture());
    }

    void Clear() { list.Reset({SIDE, SIDE}); }

    Typeface typeface;
    // The renderer is built from the window and the painter from the renderer, so these three must
    // stay in this order, which also destroys them in reverse.
    std::unique_ptr<platform::Window> window = platform::Window::OpenOffscreen({SIDE, SIDE});
    platform::Renderer renderer{*window};
    Painter painter{renderer};
    DrawList list{{SIDE, SIDE}};
    SpritePtr disc = Svg(R"(<circle cx="10" cy="10" r="9"/>)");
};

TEST_F(PainterTest, ASpriteAtRestIsItsRasterPixelForPixelAndTheRightWayUp) {
    const SpritePtr flag = Svg(R"(<rect width="10" height="10" fill="#f00"/>)");
    // At half the window's size, as after the player has enlarged it.
    list.Reset({SIDE / 2, SIDE / 2});
    list.AddSprite(flag, Transform::From({5.1f, 5.15f}), {{0, 0}, {20, 20}});

    painter.Paint(Composition(list));
    EXPECT_FALSE(painter.IsSettled());
    const Bitmap picture = PaintOnce();

    EXPECT_TRUE(painter.IsSettled());
    // The list is 64 units wide and the window 128 pixels, so everything doubles: the corner lands
    // on 10.2, 10.3, settles on 10, 10, and the sprite is 40 pixels wide. Its red quarter is at
    // the top left, which is rows 78 to 97 here, as y runs up in the list and down in the picture.
    EXPECT_EQ(CountOthers(picture, RED, {10, SIDE - 50}, {30, SIDE - 30}), 0);
    // Exactly 400 pixels that are not black means that no blended edge surrounds the red quarter.
    EXPECT_EQ(CountOthers(picture, BLACK), 20 * 20);
}

TEST_F(PainterTest, AGlyphAtRestIsItsRasterPixelForPixel) {
    list.AddGlyph(U'g', Transform::From({40.3f, 50.2f}), {0, 0}, 31, {});

    const Bitmap picture = PaintAtRest();

    const platform::GlyphImage glyph = typeface.Rasterise(U'g', 31);
    ASSERT_GT(glyph.bitmap.Height(), glyph.top + 3) << "it hangs below the baseline";
    for (int y = 0; y < glyph.bitmap.Height(); ++y) {
        for (int x = 0; x < glyph.bitmap.Width(); ++x) {
            // The glyph's origin settles on 40, 50, and top is measured upwards from the baseline,
            // so the bitmap's first row is row 128 - 50 - top of the picture. White on black
            // leaves the glyph's alpha in the red channel.
            ASSERT_NEAR(picture.At(40 + glyph.left + x, SIDE - 50 - glyph.top + y).r,
                        glyph.bitmap.At(x, y).a, 2);
        }
    }
}

TEST_F(PainterTest, TilesLeaveNoSeamAtAnyZoom) {
    const SpritePtr tile = Svg(R"(<rect width="20" height="20"/>)");
    // The zoom runs from 13 to about 34.8. Even at 13 the 11 tiles span 143 pixels around 64.5,
    // more than the window, so a pixel that is not white can only be a seam.
    for (int step = 0; step < 60; ++step) {
        const Transform view = Transform::From({64.5f, 64}, 0, Vec2(13 + step * 0.37f));
        Clear();
        for (int cell = 0; cell < 11 * 11; ++cell) {
            const Vec2i at(cell % 11 - 5, cell / 11 - 5);
            const Transform placed = view * Transform::From(at);
            const Rect square = Rect::Around({}, {1, 1});
            // Odd steps lay sprites and even steps fills, so both kinds of quad meet their
            // neighbours at fractional sizes.
            step % 2 ? list.AddSprite(tile, placed, square) : list.AddSolid(placed, square, {});
        }
        ASSERT_EQ(CountOthers(PaintOnce(), WHITE), 0) << "moving, step " << step;
        ASSERT_EQ(CountOthers(PaintOnce(), WHITE), 0) << "at rest, step " << step;
    }
}

TEST_F(PainterTest, ANineSliceKeepsItsCornersAndHasNoSeams) {
    const SpritePtr slab =
        Svg(R"(<rect width="20" height="20" rx="8"/>)", R"(data-slice="8 8 8 8")");
    list.AddNineSlice(slab, {}, {{10.2f, 30.3f}, {110.2f, 98.3f}}, {}, 2);

    // Not yet at rest, the slab may keep its fractional edges, such as 10.2 on the left, so only
    // pixels wholly inside it are checked.
    EXPECT_EQ(CountOthers(PaintOnce(), WHITE, {11, 47}, {110, 81}), 0);
    const Bitmap picture = PaintOnce();

    // At rest the edges settle on 10 and 110 across, and on 30 and 98 down. A corner is 8 * 2 = 16
    // pixels, so between the corners the slab is white over its full width from row 46, and over
    // its full height from column 26.
    EXPECT_EQ(CountOthers(picture, WHITE, {10, 46}, {110, 82}), 0);
    EXPECT_EQ(CountOthers(picture, WHITE, {26, 30}, {94, 98}), 0);
    const Bitmap raster = slab->Rasterise({40, 40});
    for (int i = 0; i < 16 * 16; ++i) {
        const Vec2i at(i % 16, i / 16);
        ASSERT_NEAR(picture.At(10 + at.x, 30 + at.y).r, raster.At(at.x, at.y).a, 2);
    }
}

TEST_F(PainterTest, WhiteOnWhiteShowsNoFringeAndNothingOfItsNeighboursInTheAtlas) {
    list.SetBackground({});
    // This black sprite only puts dark texels into the atlas; the white fill after it, one unit
    // larger, hides it in the picture.
    list.AddSprite(Svg(R"(<rect width="20" height="20" fill="#000"/>)"), {}, {{0, 0}, {40, 40}});
    list.AddSolid({}, {{0, 0}, {41, 41}}, {});
    const Transform turned = Transform::From({64, 64}, 30);
    list.AddSprite(disc, turned, Rect::Around({}, {37.5f, 37.5f}));
    list.AddGlyph(U'S', turned, {}, 40, {});

    const Bitmap picture = PaintOnce();

    for (int i = 0; i < SIDE * SIDE; ++i) {
        ASSERT_GE(picture.At(i % SIDE, i / SIDE).r, 253);
    }
}

TEST_F(PainterTest, TheEdgesOfATurnedShapeAreSmooth) {
    list.AddSolid(Transform::From({64, 64}, 10), Rect::Around({}, {80, 80}), {});

    const Bitmap picture = PaintOnce();

    // A grey pixel is counted by both calls, a black or a white one by just one of them, so taking
    // away the number of all pixels leaves the greys.
    const int greys = CountOthers(picture, BLACK) + CountOthers(picture, WHITE) - SIDE * SIDE;
    EXPECT_NEAR(greys, 4 * 80, 20) << "one pixel all the way round";
}

TEST_F(PainterTest, AZoomNeedsOnlyAFewRasters) {
    // The disc grows from 0.4 to 120 pixels across. A raster for each frame would make 300, so the
    // limit holds only if rasters are reused at other sizes.
    for (int frame = 1; frame <= 300; ++frame) {
        Clear();
        list.AddSprite(disc, Transform::From({}, 0, Vec2(frame * 0.4f)), {{0, 0}, {1, 1}});
        painter.Paint(Composition(list));
    }
    EXPECT_LE(painter.Rasters().RasterCount(), 10);
}

TEST_F(PainterTest, AFrameThatOverflowsTheAtlasIsStillDrawnWhole) {
    for (int column = 0; column < 8; ++column) {
        const SpritePtr large = Svg(R"(<rect width="20" height="20" fill="#f00"/>)");
        // Each sprite covers 1100 by 1100 pixels, and two side by side would need 2200, more than
        // the 2048 allowed below, so the eight cannot share one atlas at that size.
        list.AddSprite(large, Transform::From({column * 16, 0}), {{-1084, 0}, {16, 1100}});
    }
    list.AddSolid({}, {{0, 0}, {SIDE, 1}}, Color::Rgb(0xFF0000));

    EXPECT_EQ(CountOthers(PaintOnce(), RED), 0);
    EXPECT_LE(painter.Rasters().CurrentAtlas().Texture().Size().width, 2048);
}

TEST_F(PainterTest, AQuadPaintedAgainLooksAsIfPaintedAfresh) {
    // Each flag takes the place of the last in memory, which must not make it taken for that.
    std::optional<Sprite> flagPlace;
    SpritePtr flag;
    const auto raiseFlag = [&](std::string_view fill) {
        flagPlace.reset();
        flagPlace.emplace(*platform::SvgImage::Parse(fmt::format(
            R"(<svg width="20" height="20" fill="{}"><rect width="20" height="20"/></svg>)",
            fill)));
        // This pointer owns nothing: it only points into flagPlace. The next raiseFlag destroys
        // that sprite, so the list must be built again before it is painted.
        flag = SpritePtr(SpritePtr(), &*flagPlace);
    };
    const SpritePtr slab =
        Svg(R"(<rect width="20" height="20" rx="8"/>)", R"(data-slice="8 8 8 8")");
    const auto build = [&](Vec2 screen) {
        list.Reset(screen);
        list.AddSprite(flag, Transform::From({10.3f, 10.2f}), {{0, 0}, {40, 30}});
        list.AddNineSlice(slab, {}, {{60.2f, 10.3f}, {120.2f, 50.3f}}, {}, 2);
        list.AddSolid(Transform::From({40, 90}, 20), Rect::Around({}, {30, 30}), {});
        list.AddGlyph(U'g', Transform::From({80.3f, 80.2f}), {0, 0}, 31, {});
    };

    raiseFlag("#f00");
    build({SIDE, SIDE});
    PaintAtRest();
    EXPECT_EQ(PaintOnce(), PaintedAfresh(true)) << "at rest";

    raiseFlag("#0f0");
    build({SIDE, SIDE});
    // One paint is enough here, as no quad has moved since the last picture; only the flag's
    // sprite differs, and it must not be mistaken for the one that stood at its address.
    EXPECT_EQ(PaintOnce(), PaintedAfresh(true)) << "with a new sprite";

    // The window stays as it is while the list's screen is halved, so each unit now takes two
    // pixels and the quads kept from before no longer fit.
    build({SIDE / 2, SIDE / 2});
    EXPECT_EQ(PaintAtRest(), PaintedAfresh(true)) << "in a larger window";
}

TEST_F(PainterTest, OnlyWhereQuadsCameWentOrChangedIsPaintedAgainAndThePictureIsAsIfWhole) {
    // Fills, which are laid alike whether at rest or not, so that a fresh painter paints the same.
    const auto paintedArea = [this] {
        int pixels = 0;
        for (const platform::PixelRect& area : painter.PaintedAreas()) {
            pixels += area.width * area.height;
        }
        return pixels;
    };
    const Rect square{{0, 0}, {10, 10}};
    const auto build = [&](Vec2 moved, bool swapped, bool withLast) {
        Clear();
        list.AddGradient({}, {{0, 0}, {SIDE, SIDE}}, Color::Rgb(0x203040), Color::Rgb(0x405060));
        const auto red = [&] { list.AddSolid(Transform::From({20, 20}), square, {1, 0, 0, 0.5f}); };
        const auto blue = [&] {
            list.AddSolid(Transform::From({25, 25}), square, {0, 0, 1, 0.5f});
        };
        // The squares overlap from 25 to 30 both ways and are half transparent, so their order
        // shows in the picture: a swap is a change although neither moves.
        swapped ? (blue(), red()) : (red(), blue());
        list.AddSolid(Transform::From(moved, 30), square, Color::Rgb(0x00FF00));
        if (withLast) list.AddSolid(Transform::From({100, 100}), square, Color::Rgb(0xFFFF00));
    };

    build({60, 60}, false, true);
    PaintAtRest();
    EXPECT_EQ(paintedArea(), 0) << "nothing changed";

    struct Step {
        const char* what;
        Vec2 moved;
        bool swapped;
        bool withLast;
    };
    // Each step starts from the picture of the one before. "gone" only drops the last square,
    // "swapped" only changes the order, and "back" undoes both.
    for (const auto& [what, moved, swapped, withLast] :
         {Step{"moved", {64.5f, 60}, false, true}, Step{"gone", {64.5f, 60}, false, false},
          Step{"swapped", {64.5f, 60}, true, false}, Step{"back", {64.5f, 60}, false, true}}) {
        build(moved, swapped, withLast);
        const Bitmap composed = PaintOnce();
        EXPECT_EQ(composed, PaintedAfresh()) << what;
        EXPECT_GT(paintedArea(), 0) << what;
        EXPECT_LT(paintedArea(), SIDE * SIDE / 4) << what;
    }
}

TEST_F(PainterTest, ManyChangesArePaintedAgainAsOneAreaOrAsTheWholePicture) {
    // Seventy small squares move, each a change where it was and one where it is.
    const auto build = [this](float step, float shift) {
        Clear();
        list.AddGradient({}, {{0, 0}, {SIDE, SIDE}}, Color::Rgb(0x203040), Color::Rgb(0x405060));
        for (int each = 0; each < 70; ++each) {
            const Vec2 at = Vec2(each % 10, each / 10) * step + Vec2(shift, 0);
            list.AddSolid(Transform::From(at), {{0, 0}, {2, 2}}, Color::Rgb(0xFFFF00));
        }
    };
    struct Case {
        const char* what;
        float step;
        bool isWhole;
    };
    // With a step of 4 the squares span 9 * 4 + 2 = 38 by 6 * 4 + 2 = 26 pixels, well below the
    // 2048 that make an eighth of the picture. With 18 they reach right across it.
    for (const auto& [what, step, isWhole] :
         {Case{"in a corner", 4, false}, Case{"all over", 18, true}}) {
        build(step, 0);
        PaintAtRest();
        build(step, 0.5f);
        const Bitmap composed = PaintOnce();
        EXPECT_EQ(composed, PaintedAfresh()) << what;
        // Must be an ASSERT, since front() below needs at least one area.
        ASSERT_EQ(painter.PaintedAreas().size(), 1u) << what;
        const platform::PixelRect area = painter.PaintedAreas().front();
        if (isWhole) {
            EXPECT_EQ(area, (platform::PixelRect{0, 0, SIDE, SIDE})) << what;
        } else {
            EXPECT_GT(area.width * area.height, 0) << what;
            EXPECT_LT(area.width * area.height, SIDE * SIDE / 8) << what;
        }
    }
}

TEST_F(PainterTest, AFramePaintedWholeGoesToTheWindowAndThePictureCatchesUpWhenNextUsed) {
    const auto build = [&](Color background, float x) {
        Clear();
        list.AddSolid({}, {{0, 0}, {SIDE, SIDE}}, background);
        list.AddSolid(Transform::From({x, 20}), {{0, 0}, {10, 10}}, Color::Rgb(0xFF0000));
    };

    build(Color::Rgb(0x203040), 20);
    // The second argument gives leave to paint straight into the window. PaintOnce does not give
    // it, so the later frames have to end up in the painter's picture.
    painter.Paint(Composition(list), true);
    ASSERT_TRUE(painter.IsInWindow()) << "the first frame is painted whole";
    // Edges on whole pixels, which the device fills alike in a window and in a picture.
    EXPECT_EQ(renderer.ReadWindow(), PaintedAfresh());

    build(Color::Rgb(0x203040), 60);
    EXPECT_EQ(PaintOnce(), PaintedAfresh()) << "a small change, in a picture that was left behind";
    EXPECT_FALSE(painter.IsInWindow());

    build(Color::Rgb(0x405060), 60);
    EXPECT_EQ(PaintOnce(), PaintedAfresh()) << "a new background, with no leave to use the window";
    EXPECT_FALSE(painter.IsInWindow());
}

TEST_F(PainterTest, AfterTheDeviceLostItsTexturesThePictureIsMadeAnew) {
    list.AddSprite(disc, Transform::From({20.3f, 20.2f}), {{0, 0}, {40, 40}});
    list.AddGlyph(U'g', Transform::From({80.3f, 80.2f}), {0, 0}, 31, {});
    const Bitmap before = PaintAtRest();
    const int rasters = painter.Rasters().RasterCount();

    painter.ForgetDevice();

    EXPECT_EQ(PaintAtRest(), before);
    // The quads are the same, so a higher count can only mean that their rasters were made a
    // second time.
    EXPECT_GT(painter.Rasters().RasterCount(), rasters) << "rasterised again";
}

TEST_F(PainterTest, WhatCannotBeSeenDoesNotChangeTheList) {
    const Rect square{{0, 0}, {10, 10}};
    // Ten wide and placed at -10, the square ends exactly on the left edge and covers nothing. At
    // -9, further down, one column is inside and the list does change.
    list.AddSolid(Transform::From({-10, 0}), square, {});
    list.AddSolid({}, square, Color{}.WithAlpha(0));
    list.AddSprite(nullptr, {}, square);
    list.AddSprite(disc, Transform::From({}, 0, {0, 1}), square);
    // NaN compares false with every number, so a test for lying outside the screen would not catch
    // this quad by itself.
    list.AddSprite(disc, Transform::From(Vec2(std::nanf(""))), square);
    list.AddGlyph(U'A', Transform::From({0, 500}), {}, 20, {});
    EXPECT_EQ(list, DrawList({SIDE, SIDE}));

    list.AddSolid(Transform::From({-9, 0}), square, {});
    EXPECT_NE(list, DrawList({SIDE, SIDE}));
}

}  // namespace
}  // namespace engine
