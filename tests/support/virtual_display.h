#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/child_process.h"

namespace support {

/// A 1280 x 1024 X server of the test's own, with no window manager. While it lives it is the
/// display of this process and of its children.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool and gives its output. Throws if it fails.
    std::string Xdotool(std::vector<std::string> arguments) const;

    /// Waits for a window with this title to be shown, and gives its id.
    std::string FindWindow(const std::string& title) const;

    /// A real click, in pixels from the window's top left corner.
    void Click(const std::string& window, engine::Vec2i at, int button = 1) const;

private:
    ChildProcess _server;
    std::optional<std::string> _previousDisplay;
};

}  // namespace support
