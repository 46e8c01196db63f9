#pragma once

#include <functional>

#include "playtest/driver/driver.h"

namespace playtest {

/// A new player's way through the first levels, with a spell of random touches in each, as the
/// replay trial plays it. The touches depend on the states alone, so they are the same for as long
/// as those are. `afterFrame` is called after every frame.
void PlayReplayRoute(Driver& game, int levels, const std::function<void()>& afterFrame);

}  // namespace playtest
