#pragma once

#include <string>

#include "levels/compiler.h"

namespace levels {

/// The JSON text that the game reads.
std::string LevelFileText(const SolvedLevel& solved);

}  // namespace levels
