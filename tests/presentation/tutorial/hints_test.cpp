/*
 * Tests two tutorial hints: the zoom hand, whose arrows glide and fade in a loop, and the blur
 * panel, which covers half the screen or a single object. Frames or seconds are run in exact
 * amounts and positions and opacity read after them. Both hints have to clean up when cut short:
 * arrows return to their place, and a hidden panel drops its pending callback.
 */
#include "engine/render/camera.h"
#include "presentation/tutorial/tutorial_blur_image.h"
#include "presentation/tutorial/tutorial_hand_zoom.h"
#include "support/interface_fixture.h"

namespace Game::Scripts::Tutorial {
namespace {

using engine::Image;
using engine::SceneObject;
using engine::Vec2;
using testing::ElementsAre;

class Hints : public support::InterfaceFixture {
protected:
    static TutorialBlurImage& AddPanel(SceneObject& parent) {
        auto& image = AddWidget<Image>(parent);
        auto& panel = image.Owner().Add<TutorialBlurImage>();
        panel.imageBlur = image;
        panel.blurBlackTf = image.Area();
        panel.canvasGroup = image.Owner().Add<engine::CanvasGroup>();
        return panel;
    }
};

TEST_F(Hints, ArrowsFoundByNameGlideTheWayTheyPointAndGoBackWhenDisabled) {
    SceneObject& hint = AddCanvas();
    auto& hand = AddWidget<Image>(hint);
    auto& arrow = AddWidget<Image>(hint);
    arrow.Owner().name = "LeftARROW";
    // Turned by 90 degrees, the arrow points to the left, so the glide lowers x and leaves y at 5.
    arrow.Owner().SetLocalRotation(90);
    arrow.Area().SetAnchoredPosition({-10, 5});

    auto& zoom = hint.Add<TutorialHandZoom>();
    zoom.easeType = engine::Ease::Linear;
    zoom.duration = 80 * FRAME;
    zoom.PlayAnimation();
    RunFrames();
    // Opacity rises from 0 to 1 in the first 20 frames of the 80, so 20 * a is the current frame
    // and the rest up to 10 is run. At frame 10 the arrow has gone 50 * 10 / 80 = 6.25, from -10
    // to -16.25.
    RunFrames(engine::RoundToInt(10 - 20 * arrow.GetColor().a));  // To an eighth of the loop.

    const struct {
        int frames;
        float x;
        float opacity;
    } stages[] = {{0, -16.25f, 0.5f}, {10, -22.5f, 1}, {30, -41.25f, 0.5f}, {40, -16.25f, 0.5f}};
    for (const auto& stage : stages) {
        RunFrames(stage.frames);
        EXPECT_LT(glm::distance(arrow.Area().AnchoredPosition(), {stage.x, 5}), 0.01f);
        EXPECT_NEAR(arrow.GetColor().a, stage.opacity, 0.01f);
    }
    EXPECT_EQ(hand.Area().AnchoredPosition(), Vec2());

    zoom.SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(arrow.Area().AnchoredPosition(), Vec2(-10, 5));
    EXPECT_EQ(arrow.GetColor().a, 1);
}

TEST_F(Hints, TheHalfPanelReportsItsFadeUnlessItIsHiddenFirst) {
    auto& panel = AddPanel(AddCanvas());
    int completions = 0;
    panel.ShowBlurHaftScreen(false, 0.2f, [&] { ++completions; });
    RunSeconds(0.3f);
    // With false the panel covers the right half of the 540 by 960 screen.
    EXPECT_EQ(panel.blurBlackTf->ScreenBounds(), (engine::Rect{{270, 0}, {540, 960}}));
    EXPECT_EQ(completions, 1);

    panel.ShowBlurHaftScreen(true, 0.2f, [&] { ++completions; });
    // Hidden before its 0.2 seconds are up, the second fade must not report, so the count stays at
    // 1.
    panel.HideBlurImage();
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel.imageBlur->Owner().IsActive());
}

TEST_F(Hints, ThePanelCoversAnObjectGivenACameraAndACanvas) {
    SceneObject& target = Scene().AddChild("Target");
    target.SetPosition({1, 0, 0});
    auto& panel = AddPanel(AddCanvas());

    // The first call has a canvas but no camera; the second, after the camera is made, has a panel
    // with no canvas above it. Each gives its own warning and goes no further.
    panel.ShowBlurImage(target, 0.2f);
    Spawn<engine::Camera>().isMain = true;
    AddPanel(Scene()).ShowBlurImage(target, 0.2f);
    EXPECT_THAT(TakeWarnings(), ElementsAre("ShowBlurBlack: mainCamera is null",
                                            "ShowBlurBlack: Canvas not found in parent hierarchy"));

    panel.ShowBlurImage(target, 0.2f);
    EXPECT_EQ(Vec2(panel.Owner().Position()), MIDDLE + Vec2(96, 0));
}

}  // namespace
}  // namespace Game::Scripts::Tutorial
