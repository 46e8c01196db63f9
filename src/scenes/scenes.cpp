/*
 * Registers the boot and game scenes with their builders, then opens the boot scene, which must be
 * registered before it is built by name.
 */
#include "scenes/scenes.h"

#include "engine/scene/world.h"
#include "gameplay/loading/loading_scene.h"
#include "scenes/boot_scene.h"
#include "scenes/game_scene.h"

namespace scenes {

void Boot() {
    engine::World& world = engine::World::Get();
    world.RegisterScene("BootScene", BuildBootScene);
    world.RegisterScene(LoadingScene::GAME_SCENE, BuildGameScene);
    world.SwitchTo(world.BuildScene("BootScene"));
}

}  // namespace scenes
