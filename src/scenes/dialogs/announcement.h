#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The dialog that announces a new feature, and the handler that opens it.
void AddAnnouncement(engine::SceneObject& scene);

}  // namespace scenes
