#pragma once

#include <map>
#include <vector>

#include "levels/level.h"

namespace levels {

/// A level reduced to its chambers: the groups of cells that no wall divides.
///
/// Between floods a chamber is either full or dry, provided that no starting water lies open to a
/// dry cell. That is what lets a whole play be told in chambers: the game's flood stops at full
/// cells, but it never has to cross one to finish a chamber.
class Chambers {
public:
    /// For each chamber, whether it is full.
    using Water = std::vector<bool>;

    /// A way from one chamber into another.
    struct Passage {
        int from = 0;
        int to = 0;
    };

    /// A breakable wall between two chambers, listed once for each way across it.
    struct Gate : Passage {
        Wall wall;
    };

    explicit Chambers(const Level& level);

    int Count() const { return static_cast<int>(_startingWater.size()); }
    int Of(Position cell) const { return _chamberOf.at(cell); }
    const Water& StartingWater() const { return _startingWater; }
    const std::vector<Gate>& Gates() const { return _gates; }
    const std::vector<Passage>& Portals() const { return _portals; }

    /// The gates with water behind them and a dry chamber ahead.
    std::vector<Gate> Frontier(const Water& water) const;
    /// Fills `chamber`, and every chamber that its portals lead on to.
    void Flood(Water& water, int chamber) const;

private:
    void Divide(const Level& level);

    std::map<Position, int> _chamberOf;
    Water _startingWater;
    std::vector<Gate> _gates;
    std::vector<Passage> _portals;
};

}  // namespace levels
