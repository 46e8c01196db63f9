/*
 * Checks when the display paints a window, what it leaves out of a picture, and what its
 * screenshots hold. Tests that need a window open one offscreen, put it in the config and restart
 * the engine; the others run without one. Painting is measured by the count of presented frames,
 * drawing by the quads of the picture or by pixels, and the atlas test lets an oracle check each
 * frame after it is drawn.
 */
#include "engine/render/display.h"

#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "platform/video/svg_image.h"
#include "platform/video/window.h"
#include "support/engine_fixture.h"
#include "support/picture_oracle.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

constexpr platform::Pixel RED{255, 0, 0, 255};

class DisplayTest : public support::EngineFixture {
protected:
    // Quits before the members are destroyed, as the config holds a plain pointer to the window
    // owned here.
    ~DisplayTest() override { Quit(); }

    static SceneObject& RedSquareOnBlue() {
        Spawn<Camera>().background = Color::Rgb(0x0000FF);
        auto& square = Spawn<SpriteRenderer>();
        square.SetSprite(std::make_shared<Sprite>(platform::Bitmap({2, 2}, RED)));
        return square.Owner();
    }

    std::int64_t PresentedIn(int frames) {
        const std::int64_t before = Display::Get().PresentedFrames();
        RunFrames(frames);
        return Display::Get().PresentedFrames() - before;
    }

    std::unique_ptr<platform::Window> window;
};

TEST_F(DisplayTest, AStillPictureIsPaintedAgainOnlyToSharpenItOrWhenTheWindowLostIt) {
    window = platform::Window::OpenOffscreen({540, 960});
    config.window = window.get();
    Restart();
    SceneObject& square = RedSquareOnBlue();

    // One paint shows the new picture and a second sharpens it. After that a still picture costs
    // none.
    EXPECT_EQ(PresentedIn(10), 2);
    EXPECT_EQ(PresentedIn(10), 0);
    Display::Get().RequestRepaint();
    EXPECT_EQ(PresentedIn(10), 2);
    square.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(PresentedIn(10), 2);
    // The new order forces another drawing, but the picture comes out the same and isn't painted.
    square.MoveToLastSibling();
    EXPECT_EQ(PresentedIn(10), 0) << "drawn again as it was";
}

TEST_F(DisplayTest, OnlyAnOpaqueFillOfTheWholeScreenDropsWhatIsUnderIt) {
    RedSquareOnBlue();
    auto& cover = Spawn<SpriteRenderer>();
    cover.SetSolid(true);
    const auto quadsWith = [&](Vec2 size, float alpha, float degrees) {
        cover.SetSize(size);
        cover.SetColor(cover.GetColor().WithAlpha(alpha));
        cover.Owner().SetLocalRotation(degrees);
        RunFrames();
        return Display::Get().Picture().Quads().size();
    };

    // The view is 10 units high and 10 * 540 / 960 = 5.625 wide, so this size just fills it and
    // the red square is dropped.
    EXPECT_EQ(quadsWith({5.625f, 10}, 1, 0), 1u);
    EXPECT_EQ(quadsWith({5.625f, 10}, 0.99f, 0), 2u);
    // A strip of 0.0125 units, just over one pixel, stays open at each side.
    EXPECT_EQ(quadsWith({5.6f, 10}, 1, 0), 2u);
    // Turned by 60 degrees, the bar's bounding box is about 10.9 by 17.8 units and would hold the
    // whole screen, but the bar itself leaves most of it open.
    EXPECT_EQ(quadsWith({20, 1}, 1, 60), 2u);
}

TEST_F(DisplayTest, AScreenshotNeedsNoWindowAndShowsTheLastFrame) {
    RedSquareOnBlue().SetLocalPosition({0, 4, 0});
    RunFrames();

    const platform::Bitmap picture = Display::Get().Screenshot();

    ASSERT_EQ(picture.Size(), (platform::PixelSize{540, 960}));
    // At 96 pixels a unit, 4 units up from the middle row 480 is row 96. The mirrored row shows
    // the background, so the picture is not upside down.
    EXPECT_EQ(picture.At(270, 96), RED);
    EXPECT_EQ(picture.At(270, 960 - 96), (platform::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PresentedIn(3), 0);
}

TEST_F(DisplayTest, SavesAPngOrSaysThatItCouldNot) {
    const support::TemporaryFolder folder;

    Display::Get().SaveScreenshot(folder.Path() / "shot.png");

    EXPECT_THAT(folder.Read("shot.png"), testing::StartsWith("\x89PNG"));
    // The closing chunk shows that the file was written to its end.
    EXPECT_THAT(folder.Read("shot.png"), testing::EndsWith("IEND\xAE\x42\x60\x82"));
    // The folder "no" doesn't exist, so the file can't be opened.
    EXPECT_THROW(Display::Get().SaveScreenshot(folder.Path() / "no/shot.png"), std::runtime_error);
}

TEST_F(DisplayTest, AFrameThatEmptiesTheAtlasIsComparedAsEveryOtherIs) {
    window = platform::Window::OpenOffscreen({540, 960});
    config.window = window.get();
    Restart();
    support::PictureOracle oracle;
    oracle.Watch();
    std::optional<std::string> wrong;
    Display::Get().AfterDrawing([&] {
        // Keeps the first error, which also ends the loop below.
        if (!wrong) wrong = oracle.Check();
    });
    Spawn<Camera>();
    // Discs of twenty sizes, each rasterised at its own, more than the largest atlas holds at once.
    const auto disc = platform::SvgImage::Parse(
        R"(<svg width="20" height="20"><circle cx="10" cy="10" r="9" fill="#f80"/></svg>)");
    ASSERT_TRUE(disc);
    const auto sprite = std::make_shared<Sprite>(*disc);
    constexpr int DISCS = 20;
    for (int i = 0; i < DISCS; ++i) {
        auto& each = Spawn<SpriteRenderer>();
        each.SetSprite(sprite);
        // Widths run from 5 to 6.9 units, about 480 to 662 pixels, so no two discs can share a
        // raster.
        each.SetSize(Vec2(5 + 0.1f * i));
        each.Owner().SetLocalPosition({0.1f * i - 1, 0.2f * i - 2, 0});
    }
    // Something changes in each frame, so that each is painted.
    auto& mover = Spawn<SpriteRenderer>();
    mover.SetSolid(true);
    for (int frame = 0; frame < 10 && !wrong; ++frame) {
        mover.Owner().SetLocalPosition({0.01f * frame, 4, 0});
        RunFrames();
    }

    EXPECT_EQ(wrong, std::nullopt);
    EXPECT_EQ(oracle.compared, 10);
    // Makes sure that the run met the case it is about: a run in which the atlas was seldom
    // emptied would prove nothing.
    EXPECT_GE(oracle.emptied, 8);
    EXPECT_EQ(oracle.bothEmptied, 0);
}

}  // namespace
}  // namespace engine
