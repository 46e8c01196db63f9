#pragma once

#include <memory>

namespace platform {

class Network {
public:
    virtual ~Network() = default;

    /// Whether the device is on any network. Cheap enough to ask every frame.
    virtual bool IsReachable() = 0;
};

/// Judges by the system's interfaces, every two seconds at most, and sends nothing.
std::unique_ptr<Network> OpenSystemNetwork();

}  // namespace platform
