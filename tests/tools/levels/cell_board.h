#pragma once

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>

#include "levels/level.h"

namespace levels {

/// A board played cell by cell, as the game plays it. It knows nothing of chambers, and so is a
/// check on the solver. The level must outlive it.
class CellBoard {
public:
    explicit CellBoard(const Level& level) : _level(&level) {
        for (const Cell& cell : level.cells) {
            if (cell.water) _full.insert(cell.position);
        }
        for (const Wall& wall : level.walls) {
            _standing.emplace(wall.cell, wall.Beyond());
        }
    }

    bool IsWon() const { return _full.size() == _level->cells.size(); }
    bool HoldsWaterBack(const Wall& wall) const {
        return _full.contains(wall.cell) != _full.contains(wall.Beyond());
    }

    /// Water moves on only from the wall's own cells and from those that it has just filled.
    void Break(const Wall& wall) {
        if (!wall.breakable) return;
        _standing.erase({wall.cell, wall.Beyond()});
        std::deque<const Cell*> wave;
        for (const Cell& cell : _level->cells) {
            const bool beside = cell.position == wall.cell || cell.position == wall.Beyond();
            if (beside && _full.contains(cell.position)) wave.push_back(&cell);
        }
        for (; !wave.empty(); wave.pop_front()) {
            for (const Cell& cell : _level->cells) {
                if (Feeds(*wave.front(), cell.position) && _full.insert(cell.position).second) {
                    wave.push_back(&cell);
                }
            }
        }
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the implied `!= 0`.
    auto operator<=>(const CellBoard&) const = default;

private:
    bool Feeds(const Cell& source, Position to) const {
        if (std::ranges::count(source.exits, to) > 0) return true;
        const Position from = source.position;
        return std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1 &&
               !_standing.contains(std::minmax(from, to));
    }

    const Level* _level;
    std::set<Position> _full;
    std::set<std::pair<Position, Position>> _standing;
};

/// Whether `moves` win the level, each of them letting water into a dry cell.
inline bool WinsWith(const Level& level, const std::vector<Wall>& moves) {
    CellBoard board(level);
    for (const Wall& wall : moves) {
        if (!board.HoldsWaterBack(wall)) return false;
        board.Break(wall);
    }
    return board.IsWon();
}

}  // namespace levels
