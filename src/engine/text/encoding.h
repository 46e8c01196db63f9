#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Standard Base64, padded, on one line.
std::string Base64(std::span<const std::uint8_t> bytes);

/// The text as one segment or value of a web address: every byte but letters, digits and "-._~"
/// becomes "%XX".
std::string PercentEncoded(std::string_view text);

}  // namespace engine
