/*
 * Sets the target frame rate to 60, lets five frames end, then asks the world for the game scene.
 */
#include "gameplay/loading/loading_scene.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"

void LoadingScene::OnStart() {
    StartRoutine(Boot());
}

engine::Routine LoadingScene::Boot() {
    engine::Clock::Get().targetFrameRate = 60;
    for (int frame = 0; frame < 5; ++frame) {
        co_await engine::EndOfFrame();
    }
    engine::World::Get().LoadScene(GAME_SCENE);
}
