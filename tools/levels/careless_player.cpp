/*
 * Plays a level at random many times over its chambers and returns the share of plays won. One
 * generator, default-seeded, runs on through all the plays, so a repeated call draws the same
 * numbers.
 */
#include "levels/careless_player.h"

#include <algorithm>
#include <random>

#include "levels/chambers.h"

namespace levels {
namespace {

constexpr int PLAYS = 10'000;

bool Wins(const Chambers& chambers, int moves, std::mt19937& random) {
    Chambers::Water water = chambers.StartingWater();
    for (; moves > 0; --moves) {
        const std::vector<Chambers::Gate> frontier = chambers.Frontier(water);
        if (frontier.empty()) break;
        // Unlike a standard distribution, a remainder gives the same draws with every library.
        chambers.Flood(water, frontier[random() % frontier.size()].to);
    }
    // Looked at after the loop, so a play that floods its last dry chamber with its last move
    // still wins.
    return std::find(water.begin(), water.end(), false) == water.end();
}

}  // namespace

double CarelessWinRate(const Level& level) {
    const Chambers chambers(level);
    std::mt19937 random;
    int wins = 0;
    for (int play = 0; play < PLAYS; ++play) {
        if (Wins(chambers, level.moves, random)) ++wins;
    }
    return static_cast<double>(wins) / PLAYS;
}

}  // namespace levels
