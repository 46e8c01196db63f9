#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// On a canvas of its own above the dialogs, which it shares with the coins that fly to it.
void AddCoinCounter(engine::SceneObject& scene);

}  // namespace scenes
