#include "presentation/tutorial/game_level_tutorial_assigner.h"

#include <exception>

#include "engine/scene/world.h"
#include "foundation/saved_record.h"
#include "gameplay/camera/camera_adjustor.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/tutorial/base_game_tut.h"
#include "presentation/tutorial/highlight_handler.h"

namespace Game::Scripts::Tutorial {

using Core::Gameplay::Managers::GameController;
using LevelSystem::GameLevelManager;

void GameLevelTutorialAssigner::OnCreate() {
    MonoSingleton::OnCreate();
    if (!IsRegistered()) return;
    // Made once, and not again on enable: a disabled assigner attaches no more steps.
    Listen(this, GameLevelManager::onSetupLevel, &GameLevelTutorialAssigner::AttachTutorial,
           {.until = engine::Until::Disabled});
    // A reload in the middle of a play brings no game over to end its runner.
    Listen(this, GameController::OnPlayAbandoned, &GameLevelTutorialAssigner::AbandonRunner);
    LoadData();
}

void GameLevelTutorialAssigner::AbandonRunner() const {
    if (_runner) _runner->Abandon();
}

void GameLevelTutorialAssigner::AttachTutorial(int currentLevel) {
    try {
        AbandonRunner();

        const TutorialStepPtr step = StepDueAt(currentLevel);
        // The board is built after this, and framed clear of the hint only when there is one.
        if (auto* camera = engine::World::Get().Find<Utils::CameraAdjustor>()) {
            camera->roomForHint = step != nullptr;
        }
        if (!step) return;
        HighlightHandler::Instance();  // Makes sure that there is one for the step to use.
        _runner = Owner().Add<BaseGameTut>();
        _runner->Initialize(step);
    } catch (const std::exception& error) {
        engine::log::Error("Error attach tutorial: {}", error.what());
        throw;
    }
}

TutorialStepPtr GameLevelTutorialAssigner::StepDueAt(int level) const {
    const bool repeats = level == TUTORIAL_LEVEL_BEGINER_BREAK_TILE;
    for (const TutorialStepPtr& step : tutorialStrategies) {
        if (!step || step->targetLevel != level) continue;
        if (!IsCompleteTutorialStep(step->tutorialStepId()) || repeats) return step;
    }
    return nullptr;
}

void GameLevelTutorialAssigner::CompleteTutorial(std::string_view stepId) {
    auto& progress = *_userTutorialData;
    if (!progress) return;
    progress->CompleteTutorialStep(stepId);
    SaveData();
}

bool GameLevelTutorialAssigner::IsCompleteTutorialStep(std::string_view stepId) {
    auto& progress = *_userTutorialData;
    return progress && progress->IsCompleteTutorialStep(stepId);
}

void GameLevelTutorialAssigner::LoadData() {
    auto& progress = *_userTutorialData;
    if (progress) return;
    progress = LoadSavedRecord<UserTutorialData>(UserTutorialData::KEY);
    if (progress) return;
    progress = UserTutorialData();
    SaveData();
}

void GameLevelTutorialAssigner::SaveData() {
    const auto& progress = *_userTutorialData;
    if (progress)
        engine::Settings::Get().SetString(UserTutorialData::KEY, engine::ToJson(*progress));
}

}  // namespace Game::Scripts::Tutorial
