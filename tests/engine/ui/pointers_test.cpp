/*
 * Drives fingers over a button in the middle of the screen and checks who hears the touch:
 * buttons, triggers, toggles and text fields. The fixture gives each case one canvas and one
 * button whose clicks are counted. Elements added to the canvas later stand in front of that
 * button and meet the touch first. Results are read between the steps of a touch, since much
 * depends on what happens while the finger is down.
 */
#include "engine/ui/pointers.h"

#include <functional>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/interface_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The button covers 220 to 320 by 455 to 505 pixels, so this point is well off it.
constexpr Vec2 OUTSIDE{20, 20};

class PointersTest : public support::InterfaceFixture {
protected:
    PointersTest() {
        button.onClick.Add(&button, [this] { ++clicks; });
    }

    static Image& AddCover(SceneObject& parent) {
        auto& cover = AddWidget<Image>(parent);
        cover.catchesTouches = true;
        return cover;
    }

    SceneObject& canvas = AddCanvas();
    Button& button = AddWidget<Button>(canvas);
    int clicks = 0;
};

TEST_F(PointersTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Press(MIDDLE);
    Move(OUTSIDE);
    EXPECT_FALSE(button.IsPressed());
    Lift();
    Press(OUTSIDE);
    Move(MIDDLE);
    Lift();
    Press(MIDDLE);
    // A cancelled touch ends without a release, so it must not click even over the button.
    Input::Get().Cancel(0);
    RunFrames();
    EXPECT_EQ(clicks, 0);

    Press(MIDDLE);
    Move(OUTSIDE);
    Move(MIDDLE);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointersTest, OnlyTheFirstFingerOnAButtonClicksIt) {
    Press(MIDDLE, 3);
    // The second finger has the lower number, so it is the order of the presses that counts.
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 0);
    Lift(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointersTest, APressIsDroppedIfTheButtonIsSwitchedOffEvenForAMoment) {
    const std::function<void(bool)> switches[] = {
        [this](bool on) { button.SetInteractable(on); },
        [this](bool on) { button.SetEnabled(on); },
        [this](bool on) { canvas.SetActive(on); },
    };
    for (const auto& set : switches) {
        clicks = 0;
        // No frame is asked for between off and on, so the press has to be dropped by the call
        // itself and not by a check once a frame.
        Press(MIDDLE);
        set(false);
        set(true);
        Lift();

        set(false);
        // A press that lands while the button is off is not taken up when it comes back on.
        Press(MIDDLE);
        set(true);
        Lift();
        EXPECT_EQ(clicks, 0);

        Tap(MIDDLE);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PointersTest, OnlyWhatCatchesTouchesShieldsAButton) {
    Image& cover = AddCover(canvas);
    auto& group = cover.Owner().Add<CanvasGroup>();
    // A cover that cannot be seen still shields the button.
    group.SetAlpha(0);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 0);

    group.blocksTouches = false;
    Tap(MIDDLE);
    group.blocksTouches = true;
    cover.catchesTouches = false;
    Tap(MIDDLE);
    // A touch on the button's child climbs to the button, which makes the third click.
    AddCover(button.Owner());
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 3);

    // A button that is not interactable takes the touch without clicking, and shields the one
    // behind.
    AddWidget<Button>(canvas).SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointersTest, TheRaycastListsEverythingUnderAPointFrontFirst) {
    SceneObject& front = AddCover(AddCanvas(5)).Owner();
    SceneObject& back = AddCover(AddCanvas(-5)).Owner();
    SceneObject& sibling = AddCover(canvas).Owner();
    // Overlays are in front of a canvas on a camera, so the order of 99 still comes last.
    SceneObject& inCamera = AddCover(AddCanvas(99)).Owner();
    inCamera.FindInParents<Canvas>()->SetCamera(&Spawn<Camera>());
    AddCover(AddCanvas(7)).Owner().FindInParents<Canvas>()->catchesTouches = false;

    EXPECT_THAT(Pointers::Get().Raycast(MIDDLE),
                ElementsAre(&front, &sibling, &button.Owner(), &back, &inCamera));
    EXPECT_THAT(Pointers::Get().Raycast(OUTSIDE), IsEmpty());
}

TEST_F(PointersTest, ATouchStaysOnTheInterfaceThoughItsHandlerHidesTheElement) {
    auto& trigger = button.Owner().Add<PointerTrigger>();
    trigger.onDown.Add(&trigger, [this] { canvas.SetActive(false); });

    Press(MIDDLE);
    EXPECT_THAT(Pointers::Get().Raycast(MIDDLE), IsEmpty());
    // The touch began on the canvas and is still down, so it counts although the raycast now finds
    // nothing.
    EXPECT_TRUE(Pointers::Get().IsOverInterface(MIDDLE));
    Move(OUTSIDE);
    Lift();
    // The answer outlasts the lift, until the next press of that finger.
    EXPECT_TRUE(Pointers::Get().BeganOverInterface(0));

    Press(MIDDLE);
    EXPECT_FALSE(Pointers::Get().IsOverInterface(MIDDLE));
    EXPECT_FALSE(Pointers::Get().BeganOverInterface(0));
}

TEST_F(PointersTest, ATriggerHearsDownExitAndUpBesideAButton) {
    std::string heard;
    auto& trigger = button.Owner().Add<PointerTrigger>();
    trigger.onDown.Add(&trigger, [&heard] { heard += "down "; });
    trigger.onExit.Add(&trigger, [&heard] { heard += "exit "; });
    trigger.onUp.Add(&trigger, [&heard] { heard += "up "; });

    Tap(MIDDLE);
    Press(MIDDLE);
    Move(OUTSIDE);
    RunFrames(2);
    Lift();

    // The extra frames outside add no second exit, and the lift there still reaches the trigger
    // where the press began.
    EXPECT_EQ(heard, "down up down exit up ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointersTest, AHandlerMayDestroyItsCanvasAndThrow) {
    button.Owner().Add<PointerTrigger>();
    button.onClick.Add(&button, [this] {
        canvas.DestroyNow();
        throw std::runtime_error("broken handler");
    });
    Tap(MIDDLE);
    Tap(MIDDLE);

    EXPECT_EQ(clicks, 1);
    // The throw ends up as one reported error; the second tap finds no button and adds neither a
    // click nor an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(PointersTest, ADisabledCoverShowsJustWhileTheControlIsDisabledHoweverLateItIsSet) {
    SceneObject& first = AddCover(canvas).Owner();
    SceneObject& second = AddCover(canvas).Owner();
    button.SetDisabledCover(first);
    EXPECT_FALSE(first.IsActive());

    button.SetInteractable(false);
    EXPECT_TRUE(first.IsActive());
    button.SetDisabledCover(second);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());

    button.SetInteractable(true);
    EXPECT_FALSE(second.IsActive());
    button.SetDisabledCover(nullptr);
    button.SetInteractable(false);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(PointersTest, AToggleRaisesEachChangeUnlessSetSilently) {
    std::vector<bool> heard;
    auto& toggle = AddWidget<Toggle>(canvas);
    toggle.onValueChanged.Add(&toggle, [&heard](bool on) { heard.push_back(on); });

    Tap(MIDDLE);
    // The toggle is already on, so nothing is raised.
    toggle.SetOn(true);
    toggle.SetOn(false);
    toggle.SetOnSilently(true);
    Tap(MIDDLE);

    EXPECT_THAT(heard, ElementsAre(true, false, false));
}

TEST_F(PointersTest, ATextFieldTakesTheKeyboardFromAClickUntilEnterOrATouchElsewhere) {
    auto& field = AddWidget<TextField>(canvas);
    field.label = AddWidget<Label>(field.Owner());
    const auto type = [this](std::string_view text) {
        Input::Get().Type(text);
        RunFrames();
    };

    type("x");
    Tap(MIDDLE);
    // Backspace on an empty field does nothing. Then 1 and é are typed, and é is removed whole
    // though it takes two bytes in UTF-8. After 2, Enter ends the typing, so x is dropped and the
    // text is 12.
    type("\b1é\b2\nx");
    Tap(MIDDLE);
    type("3");
    Tap(OUTSIDE);
    type("x");

    EXPECT_EQ(field.text, "123");
    EXPECT_EQ(field.label->Text(), "123");
}

}  // namespace
}  // namespace engine
