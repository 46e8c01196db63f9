#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/log/log.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "support/fake_devices.h"

namespace support {

using Lines = std::vector<std::string>;

/// A running engine with an empty scene, on the game's assets, fake devices and a store in memory.
/// A test fails if it leaves a warning or an error that it has not taken.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineFixture();
    ~EngineFixture() override;

    /// Quits, and starts a fresh engine with `config`.
    void Restart();
    void Quit() { runtime.reset(); }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    static engine::SceneObject& Scene() { return engine::World::Get().ActiveScene(); }

    /// A new object of the scene with one component, which is created and enabled at once.
    template <class T, class... Args>
    static T& Spawn(Args&&... arguments) {
        return Scene().AddChild("Object").Add<T>(std::forward<Args>(arguments)...);
    }

    /// The lines logged since the last call.
    Lines TakeInfo() { return std::exchange(_info, {}); }
    Lines TakeWarnings() { return std::exchange(_warnings, {}); }
    Lines TakeErrors() { return std::exchange(_errors, {}); }

private:
    Lines _info;
    Lines _warnings;
    Lines _errors;
    engine::log::Redirect _log;

protected:
    FakeDevices devices;
    engine::RuntimeConfig config;
    std::optional<engine::Runtime> runtime;
};

}  // namespace support
