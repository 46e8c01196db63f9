/*
 * Checks a camera's mapping between world and screen, the copying of a view, and the choice of the
 * main camera.
 */
#include "engine/render/camera.h"

#include "support/engine_fixture.h"

namespace engine {
namespace {

using CameraTest = support::EngineFixture;

TEST_F(CameraTest, MapsItsViewOntoTheScreenAndBack) {
    auto& camera = Spawn<Camera>();
    camera.orthographicSize = 8;
    camera.Owner().SetLocalPosition({1, 2, -10});

    // The view is 16 units high on 960 pixels, which is 60 pixels a unit and 9 units of width.
    // Around (1, 2) it spans x from -3.5 to 5.5 and y from -6 to 10. The third number is the depth
    // from z -10 to 0.
    EXPECT_LT(glm::distance(camera.WorldToScreen({1, 2, 0}), Vec3(270, 480, 10)), 1e-3f);
    EXPECT_LT(glm::distance(camera.WorldToScreen({5.5f, 10, 0}), Vec3(540, 960, 10)), 1e-3f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld({0, 0}), Vec2(-3.5f, -6)), 1e-5f);
}

TEST_F(CameraTest, ACopiedViewIsTheSameUnderAnotherParent) {
    auto& original = Spawn<Camera>();
    original.orthographicSize = 3;
    original.SetAspect(0.5f);
    original.Owner().SetLocalPosition({1, 2, -10});
    original.Owner().SetLocalRotation(20);
    SceneObject& parent = Scene().AddChild("Parent");
    parent.SetLocalPosition({7, 7, 7});
    parent.SetLocalRotation(90);
    auto& copy = parent.AddChild("Copy").Add<Camera>();

    // The new parent is moved and turned, so copying local values would give another view.
    copy.CopyViewFrom(original);

    const Vec3 point{2, -1, 0};
    EXPECT_LT(glm::distance(copy.WorldToScreen(point), original.WorldToScreen(point)), 0.01f);
}

TEST_F(CameraTest, TheMainCameraIsAMarkedOneThatRuns) {
    Spawn<Camera>();
    auto& marked = Spawn<Camera>();
    marked.isMain = true;
    EXPECT_EQ(Camera::Main(), &marked);

    marked.SetEnabled(false);
    // The unmarked camera still runs, but it doesn't stand in for the marked one.
    EXPECT_EQ(Camera::Main(), nullptr);

    marked.SetEnabled(true);
    marked.Owner().DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
