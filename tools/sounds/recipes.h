#pragma once

#include <istream>
#include <string>
#include <vector>

#include "sounds/instruments.h"

namespace sounds {

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  ///< Seconds.
    double hertz = 0;
    double gain = 1;
};

struct Recipe {
    std::string name;
    std::vector<Note> notes;
};

/// Reads the table that assets/sounds/recipes.txt describes. Throws, naming the line at fault.
std::vector<Recipe> ReadRecipes(std::istream& table);

}  // namespace sounds
