#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// How values are written for the log and the screen. None of it depends on the locale.

namespace engine {

/// "True" or "False".
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// "(1.50, -0.50, 0.00)".
std::string VectorText(Vec3 value);

/// "1,234,567".
std::string GroupedText(std::int64_t value);

/// Puts the separator between the thousands of a written number's whole part.
std::string GroupDigits(std::string number, std::string_view separator);

}  // namespace engine
