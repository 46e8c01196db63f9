#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// Inactive. It plays once each time it is activated.
engine::SceneObject& AddConfetti(engine::SceneObject& scene);

}  // namespace scenes
