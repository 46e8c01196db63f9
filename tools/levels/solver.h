#pragma once

#include <optional>
#include <vector>

#include "levels/chambers.h"

namespace levels {

/// A shortest list of walls that fills the board, or none if no list does. Each wall has water on
/// one side and a dry cell on the other once the flood before it has ended.
std::optional<std::vector<Wall>> Solve(const Chambers& chambers);

}  // namespace levels
