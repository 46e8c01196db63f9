#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The gear in the display's top right corner.
void AddSettingsButton(engine::SceneObject& scene);

}  // namespace scenes
