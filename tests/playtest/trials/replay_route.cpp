/*
 * Alternates twenty random gestures with a sensible player's win until a level beyond `levels` is
 * open.
 */
#include "playtest/trials/replay_route.h"

#include "playtest/trials/hands.h"
#include "playtest/trials/random_player.h"
#include "playtest/trials/sensible_player.h"

namespace playtest {

void PlayReplayRoute(Driver& game, int levels, const std::function<void()>& afterFrame) {
    Hands hands(game, afterFrame);
    RandomPlayer random(hands, 1);
    // An absent level compares below any number, so the loop also goes on while none is reported.
    while (State::Observe().level <= levels) {
        for (int gesture = 0; gesture < 20; ++gesture) {
            random.Act(State::Observe());
        }
        hands.LiftThumb();
        SensiblePlayer(hands).WinLevel();
    }
}

}  // namespace playtest
