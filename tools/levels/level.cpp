/*
 * Works out a wall's far cell and object name: a top wall of (2, 3) borders (2, 4) and is called
 * Wall_D_2_3.
 */
#include "levels/level.h"

#include <fmt/core.h>

namespace levels {

Position Wall::Beyond() const {
    return side == Side::Right ? Position{cell.x + 1, cell.y} : Position{cell.x, cell.y + 1};
}

std::string Wall::Name() const {
    return fmt::format("Wall_{}_{}_{}", side == Side::Right ? 'R' : 'D', cell.x, cell.y);
}

}  // namespace levels
