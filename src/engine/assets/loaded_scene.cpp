/*
 * Activates a built scene, either by switching the world to it or by turning on its root beside
 * the others.
 */
#include "engine/assets/loaded_scene.h"

#include "engine/scene/world.h"

namespace engine {

void LoadedScene::Activate() const {
    if (!root) return;
    if (mode == SceneMode::Replace) {
        World::Get().SwitchTo(*root);
    } else {
        root->SetActive(true);
    }
}

}  // namespace engine
