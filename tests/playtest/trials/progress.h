#pragma once

#include <ostream>

namespace playtest {

/// What a player must never lose. It starts as a new player's.
struct Progress {
    int level = 1;
    int coins = 10;

    /// Reads the running game, cheaply enough for every frame. The game scene must be loaded.
    static Progress Observe();

    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Progress& progress);

}  // namespace playtest
