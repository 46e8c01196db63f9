/*
 * Shared compile-time colours, with components from 0 to 1 and the last one at 1.
 */
#pragma once

#include "engine/core/color.h"

namespace GameUtils {

constexpr engine::Color COL_WHITE{1, 1, 1, 1};
constexpr engine::Color COL_BLUE{0.2f, 0.3f, 1, 1};
constexpr engine::Color COL_RED{1, 0, 0, 1};
constexpr engine::Color COL_PURPLE{0.7f, 0, 0.9f, 1};
constexpr engine::Color COL_BLACK{0, 0, 0, 1};

}  // namespace GameUtils
