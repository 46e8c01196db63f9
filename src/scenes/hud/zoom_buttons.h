/*
 * Declares the builder that the heads-up display calls for its zoom buttons.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

void AddZoomButtons(engine::SceneObject& canvas);

}  // namespace scenes
