#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace platform {
struct Devices;
class Window;
}  // namespace platform

namespace engine {

/// Everything from outside that decides a run, but for the touches and the frames' lengths.
struct RuntimeConfig {
    std::string assetsFolder;
    /// Where the settings store is. With none it lives in memory, for tests.
    std::optional<std::string> dataFolder;
    Vec2i screenSize{540, 960};
    float screenDpi = 96;
    std::uint64_t seed = 1;
    /// Where frames are shown; it must outlive the runtime. With none, no pixels are drawn.
    platform::Window* window = nullptr;
};

/// The running engine. It owns every `Service`, so one exists at a time, and it has no loop of its
/// own: the window and the tests each call `RunFrame` at their own pace.
class Runtime {
public:
    /// Throws, with a message for the player, when the engine cannot start.
    Runtime(const RuntimeConfig& config, platform::Devices devices);
    /// Quits: tells every component, tears the scenes down, commits the store and resets all
    /// static state.
    ~Runtime();

    void RunFrame(float realSeconds);

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace engine
