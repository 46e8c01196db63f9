#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/template.h"
#include "foundation/mono_singleton.h"
#include "presentation/tutorial/tutorial_step_so.h"
#include "presentation/tutorial/user_tutorial_data.h"

namespace Game::Scripts::Tutorial {

/// Gives each level the first of its steps that the player has yet to complete, and keeps the saved
/// progress. Runners are added to its own object, and their hints hang under that.
class GameLevelTutorialAssigner : public MonoSingleton<GameLevelTutorialAssigner> {
public:
    /// The one level whose step is shown on every play, completed or not.
    static constexpr int TUTORIAL_LEVEL_BEGINER_BREAK_TILE = 1;
    static constexpr int TUTORIAL_LEVEL_BEGINER_FRONT_TILE = 2;
    static constexpr int TUTORIAL_LEVEL_BEGINER_CAP_BELT = 3;

    bool canShowIntroBooster = false;
    engine::TemplatePtr prefabTutorialHand;
    engine::TemplatePtr prefabTutorialChat;
    engine::TemplatePtr prefabTutorialBlurImage;
    engine::TemplatePtr prefabTutorialHandZoom;
    /// Entries may be null.
    std::vector<TutorialStepPtr> tutorialStrategies;

    // Until an assigner has been created there is no progress: nothing is recorded or complete.
    static void CompleteTutorial(std::string_view stepId);
    static void CompleteTutorial(TutorialStep step) { CompleteTutorial(StepIdOf(step)); }
    static bool IsCompleteTutorialStep(std::string_view stepId);
    static bool IsCompleteTutorialStep(TutorialStep step) {
        return IsCompleteTutorialStep(StepIdOf(step));
    }

protected:
    void OnCreate() override;

private:
    void AbandonRunner() const;
    void AttachTutorial(int currentLevel);
    TutorialStepPtr StepDueAt(int level) const;
    static void LoadData();
    static void SaveData();

    static inline engine::Static<std::optional<UserTutorialData>> _userTutorialData;

    engine::Ref<BaseGameTut> _runner;  ///< The latest.
};

}  // namespace Game::Scripts::Tutorial
