/*
 * Plays small scenes of canvases, cameras, buttons and groups, and holds the result to a second
 * way of working it out. A table row carries a function that builds a scene and returns what to
 * look at; the test body then runs a frame so that the last change takes effect. Touch cases
 * compare the raycast with the oracle, then tap and count clicks. Look cases add an offscreen
 * window, and compare the frame's draw list and picture with a drawing of the whole scene.
 */
#include <functional>
#include <map>
#include <string>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "platform/video/window.h"
#include "support/interface_fixture.h"
#include "support/pointer_oracle.h"

namespace engine {
namespace {

/// Where a cover beside the button in the middle shows: 150 pixels to the right of it.
constexpr Vec2 BESIDE{420, 480};

/// A scene of canvases, cameras and buttons, built by each case with plain engine calls.
class TouchScene : public support::InterfaceFixture {
public:
    using InterfaceFixture::AddCanvas;
    using InterfaceFixture::MIDDLE;
    using InterfaceFixture::RunFrames;
    using InterfaceFixture::Spawn;

    /// A button in the middle of `parent`, whose clicks are counted.
    Button& AddButton(SceneObject& parent) {
        auto& button = AddWidget<Button>(parent);
        // A button gets an entry only once it is clicked, so the map can be compared whole: an
        // unexpected click shows up as an extra key.
        button.onClick.Add(&button, [this, &button] { ++clicks[&button]; });
        return button;
    }

    /// A solid image that catches touches, in the middle of `parent` or beside it.
    static Image& AddCover(SceneObject& parent, Vec2 offset = {}) {
        SceneObject& object = parent.AddChild("Cover");
        // Offsets are in canvas units, two to a pixel on this screen, so 300 gives the 150 pixels
        // of BESIDE.
        object.Add<AnchoredRect>().Place(anchor::CENTRE, offset, {200, 100});
        auto& cover = object.Add<Image>();
        cover.SetSolid(true);
        cover.catchesTouches = true;
        return cover;
    }

    /// A canvas on `camera` or, with none, an overlay.
    static Canvas& CanvasOn(Camera* camera, int sortingOrder) {
        auto& canvas = *AddCanvas(sortingOrder).Get<Canvas>();
        canvas.SetCamera(camera);
        return canvas;
    }

    static Camera& AddCamera(float depth, bool clears) {
        auto& camera = Spawn<Camera>();
        camera.depth = depth;
        camera.clears = clears;
        return camera;
    }

    /// A button in its canvas, with a child that holds a nested canvas drawn over it, which shows
    /// a cover beside the button.
    struct Climber {
        Canvas& canvas;
        Button& button;
        Image& cover;
    };
    Climber AddClimber() {
        Canvas& canvas = CanvasOn(nullptr, 0);
        Button& button = AddButton(canvas.Owner());
        SceneObject& holder = button.Owner().AddChild("Holder");
        // Order 1 puts the nested canvas over the outer one at 0. The cover in it takes the touch
        // first, and the press then climbs through the holder to the button.
        holder.Add<Canvas>().SetSortingOrder(1);
        Image& cover = AddCover(holder, {300, 0});
        return {canvas, button, cover};
    }

    std::map<const Button*, int> clicks;
};

/// A tap at `point` must click `button` alone, or nothing when it is null.
struct Reached {
    Vec2 point;
    const Button* button = nullptr;
};

struct TouchCase {
    std::string name;
    /// Builds the scene and changes it, with frames between as the case needs.
    std::function<Reached(TouchScene&)> play;
};

// GoogleTest finds this through the namespace of the type, so a failure prints the case's name
// instead of the bytes of its value.
void PrintTo(const TouchCase& touchCase, std::ostream* out) {
    *out << touchCase.name;
}

class TouchSequenceTest : public TouchScene, public testing::WithParamInterface<TouchCase> {};

TEST_P(TouchSequenceTest, ATapReachesWhatAWholeDrawPaintsInFront) {
    const Reached tap = GetParam().play(*this);
    // A case may end on a change, so a frame runs before the raycast and the oracle are asked.
    RunFrames();
    const std::vector<Ref<SceneObject>> hits = Pointers::Get().Raycast(tap.point);
    EXPECT_EQ(hits, support::PointerOracle::Hits(tap.point)) << "the raycast is not the rule's";
    // Both answers are taken before the press, so they describe the scene that the tap meets.
    const std::vector<Ref<PointerTarget>> targets = support::PointerOracle::Targets(tap.point);

    Press(tap.point);
    Lift();
    std::map<const Button*, int> expected;
    if (tap.button) expected[tap.button] = 1;
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(targets.size(), tap.button ? 1u : 0u) << "the oracle's targets";
    // The size check above does not end the test on failure, so front() is guarded against an
    // empty list.
    if (tap.button && targets.size() == 1) {
        EXPECT_EQ(targets.front().Get(), tap.button);
    }
}

const TouchCase TOUCH_CASES[] = {
    // Camera by camera in order of depth, whatever the canvases' sorting orders.
    {"ALaterCameraIsInFront",
     [](TouchScene& scene) {
         scene.AddButton(scene.CanvasOn(&scene.AddCamera(0, true), 5).Owner());
         Button& front = scene.AddButton(scene.CanvasOn(&scene.AddCamera(1, false), 0).Owner());
         return Reached{TouchScene::MIDDLE, &front};
     }},
    {"ACanvasMovedToTheFrontCamera",
     [](TouchScene& scene) {
         Camera& back = scene.AddCamera(0, true);
         Camera& front = scene.AddCamera(1, false);
         scene.AddButton(scene.CanvasOn(&back, 5).Owner());
         Canvas& moved = scene.CanvasOn(&back, 0);
         Button& button = scene.AddButton(moved.Owner());
         // This frame draws the canvas under its old camera first, so the change has to move
         // something already drawn.
         scene.RunFrames();
         moved.SetCamera(&front);
         return Reached{TouchScene::MIDDLE, &button};
     }},
    {"ACameraMovedBehind",
     [](TouchScene& scene) {
         // Neither camera clears, so depth alone decides and not a wiped picture.
         Camera& first = scene.AddCamera(0, false);
         Camera& second = scene.AddCamera(1, false);
         Button& button = scene.AddButton(scene.CanvasOn(&first, 0).Owner());
         scene.AddButton(scene.CanvasOn(&second, 5).Owner());
         scene.RunFrames();
         // -1 is below the first camera's 0, so the second now draws first and its canvas ends up
         // behind, despite its order of 5.
         second.depth = -1;
         return Reached{TouchScene::MIDDLE, &button};
     }},
    {"AStackedCameraIsInFrontOfItsBase",
     [](TouchScene& scene) {
         Camera& base = scene.AddCamera(0, true);
         // By depth alone, -5 would put this camera behind the base; the stack puts it in front.
         Camera& stacked = scene.AddCamera(-5, false);
         stacked.isOverlay = true;
         base.overlayStack.emplace_back(stacked);
         scene.AddButton(scene.CanvasOn(&base, 5).Owner());
         Button& front = scene.AddButton(scene.CanvasOn(&stacked, 0).Owner());
         return Reached{TouchScene::MIDDLE, &front};
     }},
    // What is not shown catches nothing.
    {"AnOverlayCameraInNoStackShowsNothing",
     [](TouchScene& scene) {
         Button& shown = scene.AddButton(scene.CanvasOn(&scene.AddCamera(0, true), 0).Owner());
         Camera& alone = scene.AddCamera(1, false);
         // With a depth of 1 and an order of 5, its button would win if this camera drew at all.
         alone.isOverlay = true;
         scene.AddButton(scene.CanvasOn(&alone, 5).Owner());
         return Reached{TouchScene::MIDDLE, &shown};
     }},
    {"ALaterCameraThatClearsWipesWhatCameBefore",
     [](TouchScene& scene) {
         scene.AddButton(scene.CanvasOn(&scene.AddCamera(0, true), 5).Owner());
         scene.AddCamera(1, true);
         return Reached{TouchScene::MIDDLE, nullptr};
     }},
    // A press climbs only to what could catch a touch itself, wherever the point lies.
    {"AChildBesideItsButtonClicksIt",
     [](TouchScene& scene) {
         return Reached{BESIDE, &scene.AddClimber().button};
     }},
    {"APressDoesNotClimbIntoADisabledCanvas",
     [](TouchScene& scene) {
         // Only the outer canvas is switched off, not its object, so the holder's own canvas stays
         // enabled. The press can land on the cover but finds no button to climb to.
         scene.AddClimber().canvas.SetEnabled(false);
         return Reached{BESIDE, nullptr};
     }},
    {"APressDoesNotClimbIntoACanvasThatCatchesNoTouches",
     [](TouchScene& scene) {
         scene.AddClimber().canvas.catchesTouches = false;
         return Reached{BESIDE, nullptr};
     }},
    {"APressDoesNotClimbIntoAGroupThatLetsTouchesThrough",
     [](TouchScene& scene) {
         const TouchScene::Climber climber = scene.AddClimber();
         // The group sits above the nested canvas as well, so the cover lets the touch through
         // along with the button it belongs to.
         climber.canvas.Owner().Add<CanvasGroup>().blocksTouches = false;
         // What is not under the group still gets the press.
         Button& behind = scene.AddButton(scene.CanvasOn(nullptr, -1).Owner());
         behind.Owner().Get<AnchoredRect>()->Place(anchor::CENTRE, {300, 0}, {200, 100});
         return Reached{BESIDE, &behind};
     }},
    // A group governs nested canvases too.
    {"AGroupLetsTouchesThroughANestedCanvas",
     [](TouchScene& scene) {
         SceneObject& outer = scene.CanvasOn(nullptr, 0).Owner();
         SceneObject& inner = outer.AddChild("Inner");
         inner.Add<Canvas>().SetSortingOrder(1);
         scene.AddButton(inner);
         scene.RunFrames();
         // The group is added once the nested canvas has been drawn, so it has to take hold of a
         // canvas that is already there.
         outer.Add<CanvasGroup>().blocksTouches = false;
         return Reached{TouchScene::MIDDLE, nullptr};
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TouchSequenceTest, testing::ValuesIn(TOUCH_CASES),
                         [](const testing::TestParamInfo<TouchCase>& info) {
                             // The name ends the test's full name, as in
                             // Cases/TouchSequenceTest.ATapReachesWhatAWholeDrawPaintsInFront/ACameraMovedBehind,
                             // so it must be unique in the table and made of letters, digits and
                             // underscores.
                             return info.param.name;
                         });

/// The same scenes drawn into an offscreen window, so that the picture is painted too.
class NestedLookScene : public TouchScene {
public:
    NestedLookScene() {
        window = platform::Window::OpenOffscreen({540, 960});
        config.window = window.get();
        Restart();
    }
    // Quit has to run here: the window is a member and is destroyed right after this body, while
    // the config holds just a bare pointer to it.
    ~NestedLookScene() override { Quit(); }

    /// An outer canvas with a group, and inside it a nested canvas that shows one solid image.
    struct Nest {
        SceneObject& outer;
        CanvasGroup& group;
        SceneObject& inner;
        Image& image;
    };
    static Nest AddNest() {
        SceneObject& outer = AddCanvas();
        auto& group = outer.Add<CanvasGroup>();
        SceneObject& inner = outer.AddChild("Inner");
        inner.Add<Canvas>().SetSortingOrder(1);
        return {outer, group, inner, AddCover(inner)};
    }

    std::unique_ptr<platform::Window> window;
};

struct LookCase {
    std::string name;
    /// Builds the scene and changes it, and gives the image whose opacity is checked.
    std::function<Image&(NestedLookScene&)> play;
    float opacity = 1;
};

void PrintTo(const LookCase& lookCase, std::ostream* out) {
    *out << lookCase.name;
}

class NestedLookTest : public NestedLookScene, public testing::WithParamInterface<LookCase> {};

TEST_P(NestedLookTest, AGroupsAlphaReachesTheCanvasesBelowIt) {
    const Image& image = GetParam().play(*this);
    RunFrames();
    DrawList whole(Screen::Get().Size());
    // This draws the entire scene afresh, so a nested canvas that kept an old opacity in the frame
    // shows as a difference.
    DrawQueue::Get().DrawWhole(whole);
    EXPECT_TRUE(Display::Get().Picture() == whole) << "the frame is not what the whole scene draws";
    const auto [composed, repainted] = Display::Get().ComposedAndWhole();
    // Two empty pictures would compare equal, so the test ends here if nothing was painted.
    ASSERT_FALSE(repainted.IsEmpty()) << "no frame was painted";
    EXPECT_TRUE(composed == repainted) << "the picture is not what a repaint paints";

    const float opacity = GetParam().opacity;
    EXPECT_NEAR(EffectiveOpacity(image.Owner()), opacity, 1e-6f);
    // The test ends unless there is exactly one quad, which front() below relies on.
    ASSERT_EQ(whole.Quads().size(), 1u);
    // The tolerance of 1 allows for rounding: half of 255 is 127.5.
    EXPECT_NEAR(whole.Quads().front().color.a, opacity * 255, 1);
}

const LookCase LOOK_CASES[] = {
    {"AsItIsBuilt",
     [](NestedLookScene&) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         nest.group.SetAlpha(0.5f);
         return nest.image;
     },
     0.5f},
    {"AsItFades",
     [](NestedLookScene& scene) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         scene.RunFrames();
         // The frame before drew the image at full opacity, and only the group above the nested
         // canvas changes after it.
         nest.group.SetAlpha(0.5f);
         return nest.image;
     },
     0.5f},
    {"AsTheGroupIsSwitchedOff",
     [](NestedLookScene& scene) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         nest.group.SetAlpha(0.5f);
         scene.RunFrames();
         // A disabled group no longer counts, whatever its alpha, so the opacity goes from 0.5
         // back to 1.
         nest.group.SetEnabled(false);
         return nest.image;
     },
     1},
    {"AsTheGroupIsSwitchedOn",
     [](NestedLookScene& scene) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         nest.group.SetAlpha(0.25f);
         nest.group.SetEnabled(false);
         scene.RunFrames();
         // The alpha was set earlier and the image drawn at 1 while the group was off; switching
         // it on must be enough to bring 0.25.
         nest.group.SetEnabled(true);
         return nest.image;
     },
     0.25f},
    {"AsItIsMovedUnderAnotherGroup",
     [](NestedLookScene& scene) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         SceneObject& faded = NestedLookScene::AddCanvas(-1);
         faded.Add<CanvasGroup>().SetAlpha(0.5f);
         scene.RunFrames();
         // The image leaves a group of alpha 1 for one of 0.5. Neither alpha changes here, only
         // the parent.
         nest.inner.SetParent(faded);
         return nest.image;
     },
     0.5f},
    {"AsItIsMovedOutOfItsGroup",
     [](NestedLookScene& scene) -> Image& {
         const NestedLookScene::Nest nest = NestedLookScene::AddNest();
         nest.group.SetAlpha(0.5f);
         scene.RunFrames();
         // The new canvas has no group, so the 0.5 left behind must stop applying.
         nest.inner.SetParent(NestedLookScene::AddCanvas(-1));
         return nest.image;
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(Cases, NestedLookTest, testing::ValuesIn(LOOK_CASES),
                         [](const testing::TestParamInfo<LookCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace engine
