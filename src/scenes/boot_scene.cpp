#include "scenes/boot_scene.h"

#include "gameplay/loading/loading_scene.h"
#include "scenes/loading_screen.h"
#include "scenes/manager.h"

namespace scenes {

void BuildBootScene(engine::SceneObject& scene) {
    AddTitleScreen(scene, "TitleScreen");
    AddManager<LoadingScene>(scene);
}

}  // namespace scenes
