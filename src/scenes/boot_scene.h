/*
 * Declares the function that fills the boot scene's root object.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void BuildBootScene(engine::SceneObject& scene);

}  // namespace scenes
