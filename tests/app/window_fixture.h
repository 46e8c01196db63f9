#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame_loop.h"
#include "platform/video/window.h"
#include "support/engine_fixture.h"
#include "support/virtual_display.h"

namespace app {

/// The engine in a real 540 x 960 window on a virtual display, run by the program's own loop.
class WindowFixture : public support::EngineFixture {
protected:
    WindowFixture() {
        window->Show();
        windowId = display.FindWindow("Test");
    }

    ~WindowFixture() override { Quit(); }

    /// Tests `condition` after each step of the loop. False if it never comes to hold.
    bool StepUntil(const std::function<bool()>& condition) {
        return support::Eventually([&] { return loop.Step() && condition(); });
    }

    support::VirtualDisplay display;
    std::unique_ptr<platform::Window> window = platform::Window::Open("Test", {{540, 960}});
    FrameLoop loop{*window, StartInWindow()};
    std::string windowId;

private:
    engine::Runtime& StartInWindow() {
        config.window = window.get();
        return runtime.emplace(config, devices.Make());
    }
};

}  // namespace app
