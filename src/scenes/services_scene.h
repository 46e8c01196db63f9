#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

/// Adds the services' managers to a scene, under one object named "Services".
void AddServices(engine::SceneObject& scene);

}  // namespace scenes
