#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The title, the moves, the goal, the time and the zoom buttons. The board is framed to stay clear
/// of them, and only the buttons catch touches.
void AddHeadsUpDisplay(engine::SceneObject& scene);

}  // namespace scenes
