#pragma once

#include "levels/level.h"

namespace levels {

/// The measure of a level's difficulty: the share of plays, from 0 to 1, won by someone who always
/// breaks a random wall between water and a dry cell. It is sampled, to within about 0.01, and is
/// the same on every run.
double CarelessWinRate(const Level& level);

}  // namespace levels
