/*
 * Declares the builder that the game scene calls to add the lose dialog.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void AddLoseDialog(engine::SceneObject& scene);

}  // namespace scenes
