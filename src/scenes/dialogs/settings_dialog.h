#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// Lies above the input blocker and the other dialogs, which may open while it shows.
void AddSettingsDialog(engine::SceneObject& scene);

}  // namespace scenes
