#pragma once

#include "engine/scene/scene_object.h"

namespace scenes {

/// The game's name on the sky. Both scenes show it, so the change between them is not seen.
engine::SceneObject& AddTitleScreen(engine::SceneObject& scene, std::string name);

/// The title screen as the game scene's `LoadingCanvas`, opaque to begin with.
void AddLoadingScreen(engine::SceneObject& scene);

}  // namespace scenes
