/*
 * Checks the solver, which works on chambers, against a plain breadth-first search that plays the
 * same random boards cell by cell. Both must agree on whether a board can be won and in how few
 * moves, and the solver's moves must win when played out.
 */
#include "levels/solver.h"

#include <random>

#include <gtest/gtest.h>

#include "tools/levels/cell_board.h"

namespace levels {
namespace {

/// Tries every order of breaks, those between two dry or two full cells included.
std::optional<std::size_t> SearchExhaustively(const Level& level) {
    std::set<CellBoard> boards = {CellBoard(level)};
    std::set<CellBoard> seen = boards;
    // Each round holds the boards first reached after `moves` breaks, so the first win found is a
    // shortest one. Boards already seen are dropped, which ends the search when nothing new can be
    // reached.
    for (std::size_t moves = 0; !boards.empty(); ++moves) {
        std::set<CellBoard> next;
        for (const CellBoard& board : boards) {
            if (board.IsWon()) return moves;
            for (const Wall& wall : level.walls) {
                CellBoard after = board;
                after.Break(wall);
                if (seen.insert(after).second) next.insert(after);
            }
        }
        boards = std::move(next);
    }
    return std::nullopt;
}

Level RandomLevel(std::mt19937& random) {
    constexpr int SIDE = 3;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    Level level;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            level.cells.push_back({.position = {x, y}});
            // Two sides per cell are enough, since a cell's left and bottom belong to its
            // neighbours.
            for (const Wall::Side side : {Wall::Side::Right, Wall::Side::Top}) {
                const Wall wall{.cell = {x, y}, .side = side, .breakable = below(3) > 0};
                const bool inside = wall.Beyond().x < SIDE && wall.Beyond().y < SIDE;
                if (inside && below(6) > 0) level.walls.push_back(wall);
            }
        }
    }

    // Water is given to whole chambers, because CellBoard spreads it only after a break.
    const Chambers chambers(level);
    const int spring = below(chambers.Count());
    const int secondSpring = below(4) == 0 ? below(chambers.Count()) : spring;
    for (Cell& cell : level.cells) {
        const int chamber = chambers.Of(cell.position);
        cell.water = chamber == spring || chamber == secondSpring;
        // Exits may repeat or lead back to the cell itself.
        while (!cell.water && below(3) == 0) {
            cell.exits.push_back({below(SIDE), below(SIDE)});
        }
    }
    return level;
}

TEST(Solver, AgreesWithExhaustiveSearchOnRandomBoards) {
    constexpr int BOARDS = 600;
    // The default seed is fixed, so every run sees the same boards.
    std::mt19937 random;
    int winnable = 0;
    for (int board = 0; board < BOARDS; ++board) {
        SCOPED_TRACE(board);
        const Level level = RandomLevel(random);
        const std::optional<std::vector<Wall>> solution = Solve(Chambers(level));
        const std::optional<std::size_t> optimum = SearchExhaustively(level);
        ASSERT_EQ(solution.has_value(), optimum.has_value());
        if (!solution) continue;
        ++winnable;
        EXPECT_EQ(solution->size(), optimum);
        EXPECT_TRUE(WinsWith(level, *solution));
    }
    // Guards against boards that are nearly all hopeless, or all winnable, which would leave one
    // answer untested.
    EXPECT_GT(winnable, BOARDS / 2);
    EXPECT_LT(winnable, BOARDS);
}

}  // namespace
}  // namespace levels
