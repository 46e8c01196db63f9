#pragma once

#include <string>

namespace platform {

struct WindowEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        /// The finger was still down when the window lost the player's attention: nothing it
        /// began is finished, and its lift, when it comes, is not reported.
        FingerCancel,
        Text,
        Backspace,
        Enter,
        /// What the window showed is lost, or no longer fits it.
        Repaint,
        /// The graphics device has lost every texture, and so every picture that was kept on it.
        DeviceLost,
        Quit,
    };

    Kind kind = Kind::Repaint;
    /// The lowest number that was free when the finger came down. The left mouse button is 0.
    int finger = 0;
    /// Logical pixels from the bottom left corner. Out of range over the letterbox bars.
    float x = 0;
    float y = 0;
    std::string text;  ///< UTF-8.
};

}  // namespace platform
