/*
 * Starts a private X server as a child process, points DISPLAY at it and drives its windows by
 * running xdotool afresh for each request. Programs started later find the server through the
 * environment, so this object must be built before them.
 */
#include "support/virtual_display.h"

#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

// The server picks a free display, and prints its number once it is ready. Left to itself it would
// also start afresh, turning clients away, each time that its last client leaves.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"}) {
    // The newline comes last, so a number that is still being written does not count.
    const auto isReady = [this] { return _server.Output().ends_with('\n'); };
    // A server that has died ends the wait too, so its errors are reported without waiting
    // further.
    Eventually([&] { return isReady() || !_server.IsRunning(); });
    if (!isReady()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());

    // Copied before setenv, which may invalidate the pointer.
    if (const char* previous = std::getenv("DISPLAY")) _previousDisplay = previous;
    // An output of "99\n" becomes ":99".
    setenv("DISPLAY", (':' + FirstLine(_server.Output())).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (_previousDisplay) {
        setenv("DISPLAY", _previousDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess xdotool(arguments);
    if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Errors());
    return xdotool.Output();
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
    std::string found;
    const bool appeared = Eventually([&] {
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", title});
        // The exit status is ignored: finding nothing yet only means another try.
        search.Wait();
        found = FirstLine(search.Output());
        return !found.empty();
    });
    if (!appeared) throw std::runtime_error("no window is called " + title);
    return found;
}

void VirtualDisplay::Click(const std::string& window, engine::Vec2i at, int button) const {
    Xdotool({"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y), "click",
             std::to_string(button)});
}

}  // namespace support
