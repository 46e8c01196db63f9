#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The board object at the origin, with the templates of its cells and walls.
void AddBoard(engine::SceneObject& scene);

void AddSplashPool(engine::SceneObject& scene);

}  // namespace scenes
