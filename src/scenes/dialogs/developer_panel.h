#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// Hangs below the settings dialog's panel, where it hides itself.
void AddDeveloperPanel(engine::SceneObject& settingsPanel);

}  // namespace scenes
