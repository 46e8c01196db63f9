#pragma once

#include <utility>

#include "engine/core/service.h"
#include "platform/devices.h"

namespace engine {

/// The devices that the runtime was started with: `Devices::Get().browser->OpenPage(address)`.
class Devices : public Service<Devices>, public platform::Devices {
public:
    explicit Devices(platform::Devices devices) : platform::Devices(std::move(devices)) {}
};

}  // namespace engine
