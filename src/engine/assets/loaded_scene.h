#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What becomes of the scenes that stand when another is activated.
enum class SceneMode { Replace, Add };

/// A scene that the catalogue has built. The world owns its objects.
class LoadedScene : public Asset {
public:
    Ref<SceneObject> root;
    SceneMode mode = SceneMode::Replace;

    /// For a scene that was loaded without being activated. One that has ended, or was ended as
    /// it was built since the world had begun to quit, is not activated.
    void Activate() const;
};

}  // namespace engine
