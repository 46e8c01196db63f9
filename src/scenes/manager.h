#pragma once

#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace scenes {

/// Adds a component on an object of its own, as a singleton needs, and names that after it.
template <class T>
T& AddManager(engine::SceneObject& scene) {
    const std::string fullName = engine::TypeName(typeid(T));
    return scene.AddChild(fullName.substr(fullName.rfind('.') + 1)).Add<T>();
}

}  // namespace scenes
