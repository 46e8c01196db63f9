#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/state.h"

// The steps of a player who waits for what shows before touching it, which the whole-game tests
// and the contact sheets take alike.

namespace playtest {

/// Runs frames until the condition holds, and gives their number. Throws, naming `what`, after
/// `seconds` of game time.
int RunUntil(Driver& game, const std::function<bool(const State&)>& condition,
             std::string_view what = "the awaited state", float seconds = 60);

/// Down in one frame, up in the next.
void Tap(Driver& game, engine::Vec2 at);

/// Until the widget shows and its centre and size stand still; gives where it stands then.
engine::Rect AwaitRest(Driver& game, std::string_view widget);

/// Waits for the widget to show and come to rest, and taps its centre.
void TapWidget(Driver& game, std::string_view widget);

/// Until a new play's board stands uncovered and unblocked, with the camera fitted to it. An
/// announcement is closed by its play button.
void AwaitBoard(Driver& game);

}  // namespace playtest
