#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Core::Gameplay::Managers {
class GameController;
}

namespace Game::Scripts::LevelSystem {
class GameLevelManager;
}

namespace Core::Flow {

/// Answers the level progression's request for a level by handing it to the `GameFlowMediator`.
class VeltraGameplayBridge : public engine::Component {
public:
    using ControllerRef = engine::Ref<Gameplay::Managers::GameController>;
    using LevelManagerRef = engine::Ref<Game::Scripts::LevelSystem::GameLevelManager>;

    ControllerRef gameController;
    LevelManagerRef gameLevelManager;

    ControllerRef GameController() const { return gameController; }
    LevelManagerRef GameLevelManager() const { return gameLevelManager; }

    /// Calls `onFinishedBuilding` at once, whether or not the level has loaded.
    void OnTemplateLoadLevelAsync(int levelNo, const std::function<void()>& onFinishedBuilding);
    void LoadGameplayLevel(int levelNo);

    // The board needs nothing done at these three moments.
    void HandleReviveAndContinue() {}
    void OnTemplateClickContinue() {}
    void OnLoadingStarted() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Core::Flow
