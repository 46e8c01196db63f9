/*
 * Runs the game frame by frame, passes finger touches to its input and gathers what it puts out.
 * Log lines and analytics calls arrive through callbacks as they happen, while sounds and pages
 * wait in the fake devices until `TakeOutput` fetches them.
 */
#include "playtest/driver/driver.h"

#include <stdexcept>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "scenes/scenes.h"

namespace playtest {

std::string Driver::BuiltAssets() {
    return SPILLWAY_ASSETS_DIR;
}

// Members are built in the order of their declaration: the log redirect stands before the runtime
// starts and outlives it, so lines logged during startup and shutdown are caught as well.
Driver::Driver(const engine::RuntimeConfig& config)
    : _log([this](engine::log::Level level, std::string_view text) {
          _output.log.push_back({level, std::string(text)});
      }),
      _runtime(std::in_place, config, _devices.Make()) {
    Kestrin::onEventRecorded.Add(
        this, [this](const Kestrin::Call& call) { _output.analytics.push_back(call); });
    // Comes after the subscription, so that calls recorded while booting are kept.
    scenes::Boot();
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _runtime->RunFrame(1.0f / FRAMES_PER_SECOND);
    }
}

void Driver::Down(int finger, engine::Vec2 at) {
    if (!_fingers.insert(finger).second) {
        throw std::invalid_argument(fmt::format("finger {} is down already", finger));
    }
    engine::Input::Get().Press(finger, at);
}

void Driver::Move(int finger, engine::Vec2 to) {
    ExpectDown(finger);
    engine::Input::Get().Move(finger, to);
}

void Driver::Up(int finger) {
    ExpectDown(finger);
    _fingers.erase(finger);
    engine::Input::Get().Lift(finger);
}

void Driver::ExpectDown(int finger) const {
    if (!_fingers.contains(finger)) {
        throw std::invalid_argument(fmt::format("finger {} is not down", finger));
    }
}

Output Driver::TakeOutput() {
    // Exchanging leaves empty lists behind, so nothing is reported twice.
    _output.sounds = _devices.TakeSoundNames();
    _output.pages = std::exchange(_devices.pages, {});
    return std::exchange(_output, {});
}

void Driver::SaveScreenshot(const std::string& path) {
    engine::Display::Get().SaveScreenshot(path);
}

}  // namespace playtest
