#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The tutorial's steps, their hints and the highlight. The main camera must be there already.
void AddTutorial(engine::SceneObject& scene);

}  // namespace scenes
