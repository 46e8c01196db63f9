#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/runtime.h"
#include "playtest/driver/state.h"
#include "services/analytics/kestrin.h"
#include "support/fake_devices.h"

namespace playtest {

struct LogLine {
    engine::log::Level level;
    std::string text;
};

/// What the game has put out over a stretch of time.
struct Output {
    std::vector<LogLine> log;
    std::vector<std::string> sounds;
    std::vector<Kestrin::Call> analytics;
    std::vector<std::string> pages;
};

/// The real game with no window and no devices, run a sixtieth of a second at a time and touched
/// only as a player can. It starts in the boot scene, and quits when it is destroyed.
class Driver : private engine::Object {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// The assets that were built with this program.
    static std::string BuiltAssets();

    explicit Driver(const engine::RuntimeConfig& config);

    void RunFrames(int count = 1);
    /// For a loop of another's, such as the window's.
    engine::Runtime& Runtime() { return *_runtime; }
    /// Quits early, so that what the game logs on its way out can still be taken.
    void Quit() { _runtime.reset(); }

    /// These throw `std::invalid_argument` for what a finger can't do, such as lifting twice.
    void Down(int finger, engine::Vec2 at);
    void Move(int finger, engine::Vec2 to);
    void Up(int finger);

    /// Everything since the last call.
    Output TakeOutput();
    void SaveScreenshot(const std::string& path);

private:
    void ExpectDown(int finger) const;

    Output _output;
    std::set<int> _fingers;
    engine::log::Redirect _log;
    support::FakeDevices _devices;
    std::optional<engine::Runtime> _runtime;
};

}  // namespace playtest
