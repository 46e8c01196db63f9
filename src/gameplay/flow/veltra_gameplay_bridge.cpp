/*
 * Listens for level requests and passes each number on, to the mediator if there is one and
 * otherwise straight to the board generator. The caller's callback runs in the same call, after
 * the request has been handed over.
 */
#include "gameplay/flow/veltra_gameplay_bridge.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_flow_mediator.h"
#include "gameplay/loading/loading_canvas.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/dialogs/lose_game_dialog.h"

namespace Core::Flow {

using Controller = Gameplay::Managers::GameController;
using LevelManager = Game::Scripts::LevelSystem::GameLevelManager;
using Game::Scripts::Dialogs::LoseGameDialog;
using ::Gameplay::Loading::LoadingCanvas;

void VeltraGameplayBridge::OnCreate() {
    const engine::World& world = engine::World::Get();
    // A reference that is already set wins; then comes the registered instance, and a search of
    // the world is the last resort.
    if (!gameController) gameController = Controller::I();
    if (!gameController) gameController = world.Find<Controller>();
    if (!gameLevelManager) gameLevelManager = LevelManager::Instance();
    if (!gameLevelManager) gameLevelManager = world.Find<LevelManager>();
}

void VeltraGameplayBridge::OnEnable() {
    Listen(this, LevelManager::onLoadLevelAsync, &VeltraGameplayBridge::OnTemplateLoadLevelAsync);
    Listen(this, LoseGameDialog::onClickContinue, &VeltraGameplayBridge::OnTemplateClickContinue);
    Listen(this, LoadingCanvas::OnLoadingStarted, &VeltraGameplayBridge::OnLoadingStarted);
}

void VeltraGameplayBridge::OnTemplateLoadLevelAsync(
    int levelNo, const std::function<void()>& onFinishedBuilding) {
    engine::log::Info("[VeltraGameplayBridge] Template requested level load: Level {}", levelNo);
    LoadGameplayLevel(levelNo);
    // Calling an empty `std::function` would throw.
    if (onFinishedBuilding) onFinishedBuilding();
}

void VeltraGameplayBridge::LoadGameplayLevel(int levelNo) {
    if (const auto mediator = GameFlowMediator::Instance()) {
        mediator->LoadAndSetupLevel(levelNo);
    } else if (auto* generator = engine::World::Get().Find<Board::BoardGenerator>()) {
        // The generator gets the number unfolded: level 31 asks for 31 here, but for file 6
        // through a mediator with default settings. The mediator's events aren't raised on this
        // path. With neither object, nothing is loaded.
        generator->LoadAndGenerateLevelSync(levelNo);
    }
}

}  // namespace Core::Flow
