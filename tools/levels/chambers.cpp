/*
 * Turns a level's grid into a graph: a flood fill groups cells into numbered chambers, and walls
 * and portals become passages between those numbers. Divide has to run first, since the rest of
 * the constructor looks cells up by chamber. Frontier and Flood leave the graph alone and work on
 * water that the caller holds, so many plays can share one graph.
 */
#include "levels/chambers.h"

#include <set>
#include <utility>

namespace levels {

Chambers::Chambers(const Level& level) {
    Divide(level);
    for (const Cell& cell : level.cells) {
        if (cell.water) _startingWater[Of(cell.position)] = true;
        for (const Position exit : cell.exits) {
            _portals.push_back({Of(cell.position), Of(exit)});
        }
    }
    for (const Wall& wall : level.walls) {
        const int near = Of(wall.cell);
        const int far = Of(wall.Beyond());
        // Where a way round joins the wall's two sides, breaking it lets no water into a new
        // chamber.
        if (!wall.breakable || near == far) continue;
        _gates.push_back({{near, far}, wall});
        _gates.push_back({{far, near}, wall});
    }
}

std::vector<Chambers::Gate> Chambers::Frontier(const Water& water) const {
    std::vector<Gate> frontier;
    for (const Gate& gate : _gates) {
        if (water[gate.from] && !water[gate.to]) frontier.push_back(gate);
    }
    return frontier;
}

void Chambers::Flood(Water& water, int chamber) const {
    // Also ends the recursion when portals lead in a circle.
    if (water[chamber]) return;
    water[chamber] = true;
    for (const Passage& portal : _portals) {
        if (portal.from == chamber) Flood(water, portal.to);
    }
}

void Chambers::Divide(const Level& level) {
    std::set<std::pair<Position, Position>> closed;
    for (const Wall& wall : level.walls) {
        closed.emplace(wall.cell, wall.Beyond());
        closed.emplace(wall.Beyond(), wall.cell);
    }
    std::set<Position> unvisited;
    for (const Cell& cell : level.cells) {
        unvisited.insert(cell.position);
    }

    while (!unvisited.empty()) {
        std::vector<Position> pending = {unvisited.extract(unvisited.begin()).value()};
        while (!pending.empty()) {
            const Position at = pending.back();
            pending.pop_back();
            // Count() grows only at the push_back below, so all cells of a chamber get the same
            // number, from 0 up.
            _chamberOf[at] = Count();
            for (const Position step : {Position{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Position next{at.x + step.x, at.y + step.y};
                // Off the board, erase finds nothing, so the edges need no test.
                if (!closed.contains({at, next}) && unvisited.erase(next) > 0) {
                    pending.push_back(next);
                }
            }
        }
        _startingWater.push_back(false);
    }
}

}  // namespace levels
