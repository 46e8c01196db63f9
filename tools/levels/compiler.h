#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "levels/level.h"

namespace levels {

/// A level that is proved winnable inside its budget.
struct SolvedLevel {
    Level level;
    /// The fewest walls that win it, in the order in which to break them.
    std::vector<Wall> solution;
};

/// Reads, checks and solves a drawing. Throws DrawingError.
SolvedLevel Compile(std::string_view text);

/// The same for a file. Throws std::runtime_error, worded "file:line: reason".
SolvedLevel CompileFile(const std::filesystem::path& path);

/// Compiles assets/levels/level_N.txt of the source tree that this was built from.
SolvedLevel LoadLevel(int number);

/// How many drawings the source tree holds, counting up from level 1.
int LevelCount();

}  // namespace levels
