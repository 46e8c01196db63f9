#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RecordFields;
}

namespace Game::Scripts::Tutorial {

/// The numbers by which old records know their steps.
enum class TutorialStep {
    None = -1,
    BeginerBreakTile,
    BeginerFrontTile,
    BeginerCapBelt,
    ObstacleOverlay,
    ObstacleIce,
    ObstacleHidden,
    BeginerSwipeSecond,
    BeginerGlassWarning,
    TutorialLevel0 = 100,
};

/// The member's name, or the number's digits when no member has it.
std::string StepIdOf(TutorialStep step);

/// The saved list of the steps that the player has completed.
class UserTutorialData {
public:
    static constexpr std::string_view KEY = "UserTutorialData";

    /// The legacy form, as `TutorialStep` values. Any query or completion converts it.
    std::vector<int> completedStep;
    /// Each id once, in order of completion.
    std::vector<std::string> completedSteps;

    void CompleteTutorialStep(std::string_view stepId);
    void CompleteTutorialStep(TutorialStep step) { CompleteTutorialStep(StepIdOf(step)); }
    bool IsCompleteTutorialStep(std::string_view stepId);
    bool IsCompleteTutorialStep(TutorialStep step) {
        return IsCompleteTutorialStep(StepIdOf(step));
    }
    void MigrateLegacyData();

    void Describe(engine::RecordFields& fields);

private:
    bool Lists(std::string_view stepId) const;
    void AddOnce(std::string_view stepId);
};

}  // namespace Game::Scripts::Tutorial
