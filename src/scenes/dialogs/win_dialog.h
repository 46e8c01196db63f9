/*
 * Declares the builder that the game scene calls to add the win dialog.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void AddWinDialog(engine::SceneObject& scene);

}  // namespace scenes
