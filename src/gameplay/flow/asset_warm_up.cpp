/*
 * Runs the warm-up as a detached task that waits for the catalogue alone; the two table loads are
 * started one after the other and finish in their own time.
 */
#include "gameplay/flow/asset_warm_up.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_folder.h"
#include "engine/log/log.h"
#include "gameplay/progress/game_difficulty_asset_configs.h"
#include "presentation/features/game_next_feature_configs.h"

namespace Core::Gameplay::Managers {
namespace {

engine::Task<> WarmUp() {
    try {
        co_await engine::AssetCatalogue::Get().Initialise();
        engine::log::Info(
            "[GameController] Asset catalogue initialised and warmed up successfully.");
    } catch (const engine::AssetError& error) {
        // A failed catalogue is only logged, so the table loads below still start. Any other kind
        // of exception would leave the task before them.
        engine::log::Error("[GameController] Asset catalogue failed to initialise: {}",
                           error.what());
    }
    Game::Scripts::LevelSystem::GameDifficultyAssetConfigs::LoadAsync().Forget();
    Game::Scripts::NextFeatures::GameNextFeatureConfigs::LoadAsync().Forget();
}

}  // namespace

void WarmUpAssets() {
    WarmUp().Forget();
}

}  // namespace Core::Gameplay::Managers
