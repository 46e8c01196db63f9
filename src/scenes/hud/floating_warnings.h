/*
 * Declares the builder that the heads-up display calls for its warning texts.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void AddFloatingWarnings(engine::SceneObject& canvas);

}  // namespace scenes
