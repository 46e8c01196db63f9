/*
 * Declares the builder that Boot registers for the game scene.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void BuildGameScene(engine::SceneObject& scene);

}  // namespace scenes
