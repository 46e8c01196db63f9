/*
 * Drives the program's loop in a real window on a virtual display, with the mouse, keyboard and
 * window events sent by xdotool. Events reach the engine as the loop steps, so the tests send
 * first and then step until the effect shows. They check touches, typed text, the letterboxed
 * picture, the frame rate and the clock.
 */
#include "app/frame_loop.h"

#include <thread>

#include "app/window_fixture.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using engine::Display;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

class FrameLoopTest : public WindowFixture {
protected:
    /// Every touch of every frame, up to the first that ends.
    std::vector<engine::Touch> TouchesOfAClick() {
        std::vector<engine::Touch> seen;
        // One click can spread over several frames, so each step's touches are appended until the
        // newest is over. The check for an empty list must come first, because back() needs an
        // element.
        EXPECT_TRUE(StepUntil([&] {
            const auto touches = Input::Get().Touches();
            seen.insert(seen.end(), touches.begin(), touches.end());
            return !seen.empty() && seen.back().IsOver();
        }));
        return seen;
    }
};

TEST_F(FrameLoopTest, TheLeftButtonAloneIsFingerZeroCountedFromTheBottom) {
    // Button 3 is the right one. Its click goes first and elsewhere, so a touch made from it would
    // be touches[0] and fail the position check.
    display.Click(windowId, {300, 300}, 3);
    display.Click(windowId, {100, 60});

    const std::vector<engine::Touch> touches = TouchesOfAClick();

    ASSERT_GE(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].fingerId, 0);
    // The click was 60 below the top of a 960-high window, hence 960 - 60 = 900 from the bottom.
    EXPECT_LT(glm::distance(touches[0].position, Vec2(100, 900)), 1);
}

TEST_F(FrameLoopTest, AResizedWindowIsRepaintedBetweenBarsAndClicksFollowThePicture) {
    loop.Step();
    const std::int64_t presented = Display::Get().PresentedFrames();

    // At 480 high the 540 x 960 picture is 270 wide, which leaves 200 of the 470, a bar of 100 on
    // each side. The click is 50 into the picture at half scale, so x is 100, and y is 960 - 2 *
    // 30 = 900.
    display.Xdotool({"windowsize", "--sync", windowId, "470", "480"});
    display.Click(windowId, {100 + 50, 30});

    EXPECT_LT(glm::distance(TouchesOfAClick().at(0).position, Vec2(100, 900)), 2);
    EXPECT_GT(Display::Get().PresentedFrames(), presented);
    EXPECT_EQ(Display::Get().Screenshot().Size(), (platform::PixelSize{270, 480}));
}

TEST_F(FrameLoopTest, PassesOnTypedTextAndEditingKeys) {
    display.Xdotool({"windowfocus", "--sync", windowId, "key", "x", "BackSpace", "y", "Return"});

    std::string typed;
    // The keys may arrive over several steps, so the text is joined until Enter ends it. Backspace
    // is passed on as a character and erases nothing here.
    StepUntil([&] { return (typed += Input::Get().TypedText()).ends_with(Input::ENTER); });

    EXPECT_EQ(typed, "x\by\n");
}

TEST_F(FrameLoopTest, RunsNoFasterThanTheTargetRateEvenAfterAStall) {
    // The stall leaves the loop behind its schedule. If it hurried to catch up, the steps below
    // would take less than 190 ms.
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();

    for (int frame = 0; frame < 13; ++frame) {
        loop.Step();
    }

    EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
}

TEST_F(FrameLoopTest, TimeStandsStillWhileTheWindowIsOutOfSight) {
    display.Xdotool({"windowunmap", "--sync", windowId});
    ASSERT_TRUE(StepUntil([&] { return window->IsMinimised(); }));
    // Read after the window is known to be minimised, so that frames run before then do not count.
    const std::int64_t frame = Clock::Get().Frame();

    for (int step = 0; step < 3; ++step) {
        loop.Step();
    }
    EXPECT_EQ(Clock::Get().Frame(), frame);

    display.Xdotool({"windowmap", "--sync", windowId});
    EXPECT_TRUE(StepUntil([&] { return Clock::Get().Frame() > frame; }));
}

}  // namespace
}  // namespace app
