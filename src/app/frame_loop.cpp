/*
 * Paces the engine by a steady clock and passes it the window's events. A step sleeps until the
 * frame is due, forwards the events, and then runs the frame, which so sees the newest input. One
 * time point says when the next frame is due, the other when the last one began, from which the
 * game learns how much time has passed.
 */
#include "app/frame_loop.h"

#include <algorithm>
#include <thread>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/runtime.h"
#include "platform/process.h"
#include "platform/video/window.h"

namespace app {
namespace {

using namespace std::chrono_literals;

/// How long a signal may go unnoticed while the window is minimised.
constexpr auto MINIMISED_WAIT = 100ms;

// Worked out anew at each use, so a changed target rate counts from the next frame. A rate of zero
// or less is taken as 1, which avoids dividing by zero.
std::chrono::nanoseconds FramePeriod() {
    return std::chrono::nanoseconds(1s) / std::max(engine::Clock::Get().targetFrameRate, 1);
}

}  // namespace

FrameLoop::FrameLoop(platform::Window& window, engine::Runtime& runtime)
    : _window(window), _runtime(runtime) {
    StartTiming();
}

bool FrameLoop::Step() {
    std::this_thread::sleep_until(_nextFrame);
    if (!ForwardEvents() || platform::WasAskedToQuit()) return false;

    if (_window.IsMinimised()) {
        _window.WaitForEvents(MINIMISED_WAIT);
        // Restarted after each wait, so that the first frame once the window is back is given
        // about one period and not the whole absence.
        StartTiming();
    } else {
        RunFrame();
    }
    return true;
}

bool FrameLoop::ForwardEvents() {
    using Kind = platform::WindowEvent::Kind;
    engine::Input& input = engine::Input::Get();

    for (const platform::WindowEvent& event : _window.TakeEvents()) {
        switch (event.kind) {
            case Kind::FingerDown: input.Press(event.finger, {event.x, event.y}); break;
            case Kind::FingerMove: input.Move(event.finger, {event.x, event.y}); break;
            case Kind::FingerUp: input.Lift(event.finger); break;
            case Kind::FingerCancel: input.Cancel(event.finger); break;
            case Kind::Text: input.Type(event.text); break;
            case Kind::Backspace: input.Type({&engine::Input::BACKSPACE, 1}); break;
            case Kind::Enter: input.Type({&engine::Input::ENTER, 1}); break;
            case Kind::Repaint: engine::Display::Get().RequestRepaint(); break;
            case Kind::DeviceLost: engine::Display::Get().ForgetDevice(); break;
            // Events behind this one in the batch are dropped.
            case Kind::Quit: return false;
        }
    }
    return true;
}

// With a period of 20 ms, a frame due at 100 that starts at 104 puts the next at 120. One that
// starts at 200 after a stall puts it at 210.
void FrameLoop::RunFrame() {
    const WallClock::time_point now = WallClock::now();
    _runtime.RunFrame(std::chrono::duration<float>(now - _lastFrame).count());
    _lastFrame = now;
    // Counted from when this frame was due, so that oversleeping does not lower the rate, but
    // never from so long ago that a stall is followed by a burst.
    _nextFrame = std::max(_nextFrame, now - FramePeriod() / 2) + FramePeriod();
}

void FrameLoop::StartTiming() {
    _nextFrame = WallClock::now();
    // Set one period back, so that the first frame does not get a length of zero.
    _lastFrame = _nextFrame - FramePeriod();
}

}  // namespace app
