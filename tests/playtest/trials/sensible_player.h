#pragma once

#include <functional>

#include "playtest/trials/hands.h"

namespace playtest {

/// Plays on from whatever is on the screen, as someone would who knows the game and the solutions:
/// closes what is open, presses what leads on, and brings a wall into view to break it.
class SensiblePlayer {
public:
    bool wastesMoves = false;
    /// Whether a loss is answered with a continue, when the coins are there, or with a replay.
    bool pays = false;

    explicit SensiblePlayer(Hands& hands) : _hands(hands) {}

    /// One gesture, or a short wait when there is nothing to do.
    void Act(const State& state);

    /// Throws, saying what is on the screen, when the goal stays out of reach.
    void PlayUntil(const std::function<bool(const State&)>& goal);
    /// Wins, and goes on until a later level's board lies open.
    void WinLevel();

    /// A play is on, and nothing covers its board.
    static bool IsBoardOpen(const State& state);

private:
    /// These say whether there was a button to press.
    bool PressOn(const State& state);
    bool Press(const State& state, std::string_view button);
    const WallState* ChooseWall(const State& state) const;
    void Break(const State& state, const WallState& wall);
    void BringIntoView(engine::Vec2 point);

    Hands& _hands;
};

}  // namespace playtest
