#pragma once

#include <chrono>

namespace engine {
class Runtime;
}

namespace platform {
class Window;
}

namespace app {

/// Runs the engine against the wall clock, and hands it what happens in the window. Both must
/// outlive the loop.
class FrameLoop {
public:
    FrameLoop(platform::Window& window, engine::Runtime& runtime);

    /// Sleeps until a frame is due and runs it. While the window is minimised it only waits, and
    /// the game never learns of that time. False once the player or a signal has asked to quit.
    bool Step();

private:
    using WallClock = std::chrono::steady_clock;

    /// False if the window was closed.
    bool ForwardEvents();
    void RunFrame();
    void StartTiming();

    platform::Window& _window;
    engine::Runtime& _runtime;
    WallClock::time_point _lastFrame;
    WallClock::time_point _nextFrame;
};

}  // namespace app
