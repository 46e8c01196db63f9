#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// The digest as 32 lower-case hexadecimal digits. Good for naming things, not for security.
std::string Md5Hex(std::span<const std::uint8_t> bytes);

}  // namespace platform
