#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace scenes {

/// The tag in the middle of the top row. It dresses itself and `counterBox` for the difficulty.
void AddLevelTitle(engine::SceneObject& canvas, engine::Image& counterBox);

}  // namespace scenes
