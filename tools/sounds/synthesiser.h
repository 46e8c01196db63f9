#pragma once

#include <vector>

#include "sounds/recipes.h"

namespace sounds {

constexpr int SAMPLE_RATE = 44100;

/// One channel from -1 to 1 that begins and ends in silence, and is as loud as every other clip.
/// The same recipe always gives the same samples.
std::vector<double> Synthesise(const Recipe& recipe);

}  // namespace sounds
