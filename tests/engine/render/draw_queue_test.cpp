/*
 * Checks which quads reach a frame, and in which order, as sprites, other drawables and cameras
 * come, go and change. Each test alters the scene and then calls DrawnMarks, which runs frames and
 * reads the red channel of the quads in the display's picture, so that a short list of numbers
 * stands for the draw order. The same call compares that picture with a walk of the whole scene,
 * so steps that follow one another in a test also check what was carried over from earlier frames.
 */
#include "engine/render/draw_queue.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Stage = Drawable::Stage;

/// Tells the things of a test apart by their red channel.
Color Mark(int mark) {
    // The shift puts the mark in the red byte, so that 9 becomes 0x090000; a mark has to stay
    // within 0 to 255 to be read back whole.
    return Color::Rgb(mark << 16);
}

// A drawable whose stage and front camera the test picks. It ignores the transform it is given, so
// where it stands in the scene does not move its fill.
class Sheet : public Drawable {
public:
    Sheet(int mark, Stage stage, Camera* camera = nullptr)
        : _mark(mark), _stage(stage), _camera(camera) {}

private:
    Stage DrawStage() const override { return _stage; }
    const Camera* FrontCamera() const override { return _camera.Get(); }
    void Draw(DrawList& list, const Transform&) override {
        list.AddSolid({}, {{0, 0}, {9, 9}}, Mark(_mark));
    }

    int _mark;
    Stage _stage;
    Ref<Camera> _camera;
};

/// An opaque fill of the whole screen, which hides all before it.
class Cover : public Drawable {
    void Draw(DrawList& list, const Transform&) override {
        list.AddSolid({}, {{0, 0}, list.ScreenSize()}, Mark(9));
    }
};

class DrawQueueTest : public support::EngineFixture {
protected:
    /// Made where it stands before it is switched on, so that it comes in its place in the order.
    static SpriteRenderer& Square(int mark, int order = 0, int layer = 0, float z = 0) {
        SceneObject& object = Scene().AddChild("Square");
        object.SetActive(false);
        object.SetLocalPosition({0, 0, z});
        object.SetLayer(layer);
        auto& square = object.Add<SpriteRenderer>();
        square.SetSolid(true);
        square.SetColor(Mark(mark));
        square.SetSortingOrder(order);
        object.SetActive(true);
        return square;
    }

    /// Also checks that the frame shows what a walk of the whole scene draws.
    std::vector<int> DrawnMarks() {
        RunFrames();
        // A new list, so that nothing left from earlier frames can be in what the picture is
        // compared with.
        DrawList whole(Screen::Get().Size());
        DrawQueue::Get().DrawWhole(whole);
        EXPECT_TRUE(Display::Get().Picture() == whole)
            << "the frame is not what the whole scene draws";
        std::vector<int> marks;
        for (const DrawList::Quad& quad : Display::Get().Picture().Quads()) {
            marks.push_back(quad.color.r);
        }
        return marks;
    }

    // Made with the fixture, so a test's body begins with one camera, older than what it spawns
    // itself.
    Camera& camera = Spawn<Camera>();
};

TEST_F(DrawQueueTest, SortsByOrderThenDepthThenAge) {
    SpriteRenderer& top = Square(1, 5);
    SpriteRenderer& older = Square(2);
    Square(3);
    Square(4).Owner().SetLocalPosition({0, 0, 1});
    // Square 1 has order 5 and comes last. Of the three with order 0, square 4 lies at z 1 and is
    // drawn first; 2 and 3, both at z 0, follow by age.
    EXPECT_THAT(DrawnMarks(), ElementsAre(4, 2, 3, 1));

    top.SetSortingOrder(-1);
    older.SetEnabled(false);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 4, 3));

    older.SetEnabled(true);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 4, 2, 3));
}

TEST_F(DrawQueueTest, DrawsOnceWhatIsActiveAliveAndInView) {
    Square(1).Owner().SetActive(false);
    Square(2).Owner().DestroyNow();
    Square(3).Owner().SetLocalPosition({0, 5.6f, 0});
    // Switched off and on within one frame, the square must still be queued once: a second entry
    // would show as 4, 4.
    SceneObject& blinking = Square(4).Owner();
    blinking.SetActive(false);
    blinking.SetActive(true);

    EXPECT_THAT(DrawnMarks(), ElementsAre(4));
}

TEST_F(DrawQueueTest, AFrameChangesOnlyWhereSomethingChangedAndShowsAllThatDid) {
    camera.cullingMask = Camera::MaskOf(0);
    SpriteRenderer& first = Square(1);
    SpriteRenderer& second = Square(2);
    SpriteRenderer& third = Square(3);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3));

    // Each of these changes only the places of the last frame.
    second.SetColor(Mark(4));
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 4, 3));
    second.SetEnabled(false);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 3));
    first.SetColor(Mark(5));
    // The second square is disabled here, so 6 must not show yet, but must be there once it is
    // enabled again.
    second.SetColor(Mark(6));
    EXPECT_THAT(DrawnMarks(), ElementsAre(5, 3));
    second.SetEnabled(true);
    EXPECT_THAT(DrawnMarks(), ElementsAre(5, 6, 3));

    // These change which are shown, or where; a newcomer finds its place after its neighbour.
    second.Owner().SetLayer(1);
    EXPECT_THAT(DrawnMarks(), ElementsAre(5, 3));
    second.Owner().SetLayer(0);
    third.Owner().SetLocalPosition({0, 0, 1});
    EXPECT_THAT(DrawnMarks(), ElementsAre(3, 5, 6));
    Square(8, 0, 0, 0.5f);
    Square(10, 0, 1);
    Square(11, 0, 0, 0.25f);
    // The depths 1, 0.5, 0.25 and 0 give 3, 8, 11 and then 5 and 6; 10 is in layer 1, which the
    // camera's mask leaves out.
    EXPECT_THAT(DrawnMarks(), ElementsAre(3, 8, 11, 5, 6));
    second.SetColor(Mark(4));
    EXPECT_THAT(DrawnMarks(), ElementsAre(3, 8, 11, 5, 4));
    third.Owner().DestroyNow();
    EXPECT_THAT(DrawnMarks(), ElementsAre(8, 11, 5, 4));

    Cover& cover = Spawn<Cover>();
    Square(7, 1);
    EXPECT_THAT(DrawnMarks(), ElementsAre(9, 7));
    // Hidden under the cover, this change leaves the frame as it is, yet shows as 1 when the cover
    // is switched off.
    first.SetColor(Mark(1));
    EXPECT_THAT(DrawnMarks(), ElementsAre(9, 7));
    cover.SetEnabled(false);
    EXPECT_THAT(DrawnMarks(), ElementsAre(8, 11, 1, 4, 7));
    cover.SetEnabled(true);
    EXPECT_THAT(DrawnMarks(), ElementsAre(9, 7));
}

TEST_F(DrawQueueTest, ACamerasCanvasLiesOverItsWorldAndUnderItsStack) {
    auto& highlight = Spawn<Camera>();
    highlight.isOverlay = true;
    highlight.cullingMask = Camera::MaskOf(31);
    camera.cullingMask = ~highlight.cullingMask;
    Spawn<Sheet>(4, Stage::Overlay).SetSortingOrder(-9);
    Square(3, -9, 31);
    Spawn<Sheet>(2, Stage::CameraFront, &camera);
    Square(1, 9);
    Spawn<Sheet>(5, Stage::None);
    // 3 is missing because its camera is in no stack yet, and 5 because its stage is None. The
    // orders 9 and -9 do not lift 1 or lower 4: the stage counts first.
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 4));

    camera.overlayStack.emplace_back(highlight);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3, 4));

    highlight.SetEnabled(false);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 4));
}

TEST_F(DrawQueueTest, CamerasDrawByDepthAndOneThatClearsHidesThoseBelow) {
    auto& below = Spawn<Camera>();
    below.depth = -1;
    below.cullingMask = Camera::MaskOf(1);
    camera.cullingMask = Camera::MaskOf(0);
    Square(1);
    Square(2, 0, 1);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1));

    camera.clears = false;
    EXPECT_THAT(DrawnMarks(), ElementsAre(2, 1));
}

}  // namespace
}  // namespace engine
