#pragma once

namespace scenes {

/// Makes the game's scenes known to the running engine and opens the boot scene.
void Boot();

}  // namespace scenes
