/*
 * Plays the game as a patient player would, through a Driver. The waits go through RunUntil, which
 * observes a fresh State before each frame it runs, and a tap on a widget first waits in
 * AwaitRest. AwaitBoard builds on both to bring a new play to where walls can be tapped.
 */
#include "playtest/driver/steps.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace playtest {

int RunUntil(Driver& game, const std::function<bool(const State&)>& condition,
             std::string_view what, float seconds) {
    // The condition is checked before the frame runs, so one that holds already gives 0 and no
    // frame passes.
    for (int frames = 0; frames < seconds * Driver::FRAMES_PER_SECOND; ++frames) {
        if (condition(State::Observe())) return frames;
        game.RunFrames();
    }
    throw std::runtime_error(fmt::format("the game never reached {}", what));
}

void Tap(Driver& game, engine::Vec2 at) {
    game.Down(0, at);
    game.RunFrames();
    game.Up(0);
    game.RunFrames();
}

engine::Rect AwaitRest(Driver& game, std::string_view widget) {
    std::optional<engine::Rect> last;
    RunUntil(
        game,
        [&](const State& state) {
            // Widget throws for a name that is not there, so Shows is asked first.
            if (!state.Shows(widget)) return false;
            // A pulsing button never quite rests, but its centre does.
            const engine::Rect rect = state.Widget(widget).rect;
            // The first sight has nothing to compare with, so rest takes at least two looks, one
            // frame apart.
            const auto before = std::exchange(last, rect);
            return before && glm::distance(before->Centre(), rect.Centre()) < 0.01f &&
                   glm::distance(before->Size(), rect.Size()) < 0.005f * glm::length(rect.Size());
        },
        widget);
    return *last;
}

void TapWidget(Driver& game, std::string_view widget) {
    Tap(game, AwaitRest(game, widget).Centre());
}

void AwaitBoard(Driver& game) {
    RunUntil(game, &State::IsBoardReady, "a board ready to be played");
    if (!State::Observe().Shows("GameNextFeatureDialogs")) return;
    TapWidget(game, "ButtonPlay");
    RunUntil(
        game, [](const State& state) { return !state.Shows("GameNextFeatureDialogs"); },
        "the announcement's close");
}

}  // namespace playtest
