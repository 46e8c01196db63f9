#pragma once

#include <string>

namespace platform {

/// Sixteen hexadecimal digits that stay the same on one machine. They are a digest of the system's
/// machine id and the package id, since the machine id itself is confidential.
std::string DeviceId();

}  // namespace platform
