#include "scenes/boot_scene.h"

#include "gameplay/loading/loading_scene.h"
#include "gameplay/progress/game_difficulty_asset_configs.h"
#include "presentation/features/game_next_feature_configs.h"
#include "scenes/loading_screen.h"
#include "scenes/manager.h"

namespace scenes {

void BuildBootScene(engine::SceneObject& scene) {
    AddTitleScreen(scene, "TitleScreen");
    AddManager<LoadingScene>(scene);

    // The game scene reads these before its own warm-up can have loaded them.
    Game::Scripts::LevelSystem::GameDifficultyAssetConfigs::LoadAsync().Forget();
    Game::Scripts::NextFeatures::GameNextFeatureConfigs::LoadAsync().Forget();
}

}  // namespace scenes
