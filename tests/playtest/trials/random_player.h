#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "playtest/trials/sensible_player.h"

namespace playtest {

/// Taps, drags, pinches and hammers at random, and aims at buttons more often than chance would.
/// Chance alone would seldom end a level, so some of its gestures are a sensible player's.
class RandomPlayer {
public:
    RandomPlayer(Hands& hands, std::uint64_t seed);

    /// One gesture.
    void Act(const State& state);
    /// It is waiting for the timer to run out.
    bool IsDawdling() const { return _mood == Mood::Dawdling; }

private:
    enum class Mood {
        Wild,
        Keen,      ///< Half of its gestures are aimed at winning.
        Wasteful,  ///< Half are aimed at running out of moves.
        Dawdling,  ///< Starts the timer and leaves the walls alone, until the play is over.
    };

    void ChangeMood(const State& state);
    void TouchBoard(const State& state);
    void TouchButtons();
    void MoveCamera();

    int Between(int min, int max);
    bool OneIn(int count) { return Between(1, count) == 1; }
    template <class Things>
    const auto& AnyOf(const Things& things) {
        return *std::next(things.begin(), Between(1, static_cast<int>(things.size())) - 1);
    }
    engine::Vec2 PointIn(const engine::Rect& rect);
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyButton();

    Hands& _hands;
    SensiblePlayer _sensible;
    std::mt19937_64 _random;
    Mood _mood = Mood::Wild;
    int _moodEnd = 0;  ///< A frame.
    /// Where each button was last seen, so that it is also hit while it comes and goes.
    std::map<std::string, engine::Rect> _known;
    std::vector<engine::Rect> _shown;
};

}  // namespace playtest
