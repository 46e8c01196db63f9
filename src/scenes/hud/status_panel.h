#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace scenes {

/// The slab under the top row, with the move counter, the goal bar and the timer. Gives the box
/// behind the moves, which the title skins.
engine::Image& AddStatusPanel(engine::SceneObject& canvas);

}  // namespace scenes
