#include "scenes/scenes.h"

#include "engine/scene/world.h"

namespace scenes {

void Boot() {
    engine::World& world = engine::World::Get();
    world.RegisterScene("Boot", [](engine::SceneObject&) {});
    world.SwitchTo(world.BuildScene("Boot"));
}

}  // namespace scenes
