/*
 * Loads levels onto a test board and checks how the camera fits the board, takes the level's
 * offset, then zooms and pans within limits. A completed fit gives the zoom controller its default
 * view, and a failed one leaves it uninitialised. Both act over time, so the tests step frames
 * between checks.
 */
#include "engine/ui/button.h"
#include "gameplay/board_fixture.h"
#include "gameplay/camera/camera_adjustor.h"
#include "gameplay/camera/camera_zoom_controller.h"

namespace Game::Scripts::Utils {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

class BoardCamera : public support::BoardFixture {
protected:
    BoardCamera() {
        camera.SetAspect(0.5f);
        Listen(CameraAdjustor::OnAdjustCameraSizeComplete, "fitted");
    }

    Vec3 Position() const { return camera.Owner().Position(); }

    CameraAdjustor& adjustor = camera.Owner().Add<CameraAdjustor>();
    CameraZoomController& zoom = camera.Owner().Add<CameraZoomController>();
};

TEST_F(BoardCamera, WaitsThenEasesToTheSmallestViewThatShowsTheBoard) {
    const std::string_view level = R"({"moveCount":1,"size":{"x":5,"y":7},
                                       "cameraOffset":{"x":1,"y":2,"z":-3}})";
    LoadText(level);
    RunSeconds(1.2f);
    // This load comes while the first fit is still under way. It has to put the size back to 15
    // and begin the wait again, and the dropped fit must not report, so "fitted" is heard once.
    LoadText(level);
    RunFrames(59);
    EXPECT_EQ(camera.orthographicSize, 15);
    EXPECT_EQ(Position(), Vec3(1, 2, -6));
    EXPECT_FALSE(zoom.CanZoomIn());

    // Halfway from 15 to 5. With an aspect of 0.5 the view is 2 * 5 * 0.5 = 5 units wide at size
    // 5, just the board's width, while the height of 7 would need only 3.5.
    RunFrames(15);
    EXPECT_NEAR(camera.orthographicSize, 10, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(camera.orthographicSize, 5);
    EXPECT_EQ(zoom.DefaultView(), 5);
    EXPECT_THAT(heard, ElementsAre("fitted"));
}

TEST_F(BoardCamera, LooksWhereTheLevelSaysForAHintOnlyWhileOneShows) {
    constexpr std::string_view WITH_HINT = R"({"moveCount":1,"size":{"x":5,"y":7},
        "cameraOffset":{"x":1,"y":2},"hintCameraOffset":{"x":3,"y":-4}})";
    constexpr std::string_view WITHOUT = R"({"moveCount":1,"size":{"x":5,"y":7},
        "cameraOffset":{"x":1,"y":2}})";
    const struct {
        std::string_view level;
        bool hint;
        Vec3 at;
    } plays[] = {
        {WITH_HINT, false, {1, 2, 0}},
        {WITH_HINT, true, {3, -4, 0}},
        {WITHOUT, true, {1, 2, 0}},
    };
    for (const auto& play : plays) {
        adjustor.roomForHint = play.hint;
        LoadText(play.level);
        RunSeconds(2);
        EXPECT_EQ(Position(), play.at) << play.level << play.hint;
    }
}

TEST_F(BoardCamera, AFitThatFailsWarnsAndLeavesTheZoomLocked) {
    // Initialised by hand first, so that the check below shows that the failed fits locked the
    // zoom, not that it was yet to be set up.
    zoom.SetDefaultView(10);
    Load("", 1, {0, 7});
    camera.orthographic = false;
    Load("");
    RunSeconds(2);
    zoom.SetZoom(8, true);

    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[CameraAdjustor] Invalid board size: 0x7.",
                            "[CameraAdjustor] The main camera must be orthographic."));
    EXPECT_FALSE(zoom.IsInitialized());
    EXPECT_EQ(camera.orthographicSize, 15);
}

TEST_F(BoardCamera, ZoomAndPanKeepToTheirLimitsAndComeToRest) {
    camera.orthographicSize = 9;
    zoom.SetDefaultView(9);
    zoom.SetPosition({50, -50, 0}, true);
    EXPECT_EQ(Position(), Vec3(1, -1, 0));

    zoom.ZoomIn(100);
    EXPECT_FALSE(zoom.CanZoomIn());
    EXPECT_EQ(camera.orthographicSize, 9);
    RunSeconds(2);
    // A closer view has more room to pan. The limits fit a margin of 1 plus what the view has
    // lost: 1 + (9 - 6) = 4 upright and 1 + 3 * 0.5 = 2.5 across.
    zoom.SetPosition({50, -50, 0}, false);
    RunSeconds(1);
    EXPECT_EQ(camera.orthographicSize, 6);
    EXPECT_EQ(Position(), Vec3(2.5f, -4, 0));

    // Zooming out takes that room away again, so the camera is drawn back to (1, -1) with no call
    // to SetPosition.
    zoom.SetZoomNormalized(2);
    RunSeconds(3);
    EXPECT_EQ(camera.orthographicSize, 13.5f);
    EXPECT_EQ(Position(), Vec3(1, -1, 0));
    Listen(CameraZoomController::OnZoomStateChanged, "zoomed");
    Listen(CameraZoomController::OnCameraPositionChanged, "moved");
    RunFrames();
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(BoardCamera, OnlyALoneFingerThatHasTravelledOffTheInterfacePans) {
    zoom.SetDefaultView(15);
    Press(MIDDLE);
    Move(MIDDLE + Vec2(7, 0));
    EXPECT_FALSE(zoom.IsPanning());
    Move(MIDDLE + Vec2(8, 0));
    EXPECT_TRUE(zoom.IsPanning());

    // A second finger ends the pan, and lifting it does not bring the pan back for the first,
    // which is still down.
    Press({10, 10}, 1);
    Lift(1);
    Move(MIDDLE + Vec2(80, 0));
    EXPECT_FALSE(zoom.IsPanning());
    Lift();

    AddWidget<engine::Button>(AddCanvas());
    Press(MIDDLE);
    Move(MIDDLE + Vec2(200, 0));
    EXPECT_FALSE(zoom.IsPanning());
}

}  // namespace
}  // namespace Game::Scripts::Utils
