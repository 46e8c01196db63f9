/*
 * Keeps the list of finished tutorial steps as string ids and converts the older list of numbers
 * into it. Both the query and the completion run the conversion first, so they read and write one
 * list only. That is why even the query can change the object.
 */
#include "presentation/tutorial/user_tutorial_data.h"

#include <algorithm>

#include "engine/store/record.h"

namespace Game::Scripts::Tutorial {

std::string StepIdOf(TutorialStep step) {
    switch (step) {
        case TutorialStep::None: return "None";
        case TutorialStep::BeginerBreakTile: return "BeginerBreakTile";
        case TutorialStep::BeginerFrontTile: return "BeginerFrontTile";
        case TutorialStep::BeginerCapBelt: return "BeginerCapBelt";
        case TutorialStep::ObstacleOverlay: return "ObstacleOverlay";
        case TutorialStep::ObstacleIce: return "ObstacleIce";
        case TutorialStep::ObstacleHidden: return "ObstacleHidden";
        case TutorialStep::BeginerSwipeSecond: return "BeginerSwipeSecond";
        case TutorialStep::BeginerGlassWarning: return "BeginerGlassWarning";
        case TutorialStep::TutorialLevel0: return "TutorialLevel0";
    }
    // A number that no member names becomes its digits, so 42 gives "42" and an old record loses
    // nothing.
    return std::to_string(static_cast<int>(step));
}

void UserTutorialData::CompleteTutorialStep(std::string_view stepId) {
    MigrateLegacyData();
    AddOnce(stepId);
}

bool UserTutorialData::IsCompleteTutorialStep(std::string_view stepId) {
    MigrateLegacyData();
    return Lists(stepId);
}

// Numbers {0, 0, 100} become "BeginerBreakTile" and "TutorialLevel0". Clearing the old list makes
// a second call do nothing.
void UserTutorialData::MigrateLegacyData() {
    for (const int number : completedStep) {
        AddOnce(StepIdOf(static_cast<TutorialStep>(number)));
    }
    completedStep.clear();
}

void UserTutorialData::Describe(engine::RecordFields& fields) {
    fields.Add("completedStep", completedStep);
    fields.Add("completedSteps", completedSteps);
}

bool UserTutorialData::Lists(std::string_view stepId) const {
    return std::ranges::find(completedSteps, stepId) != completedSteps.end();
}

void UserTutorialData::AddOnce(std::string_view stepId) {
    // This check is all that keeps the ids unique.
    if (!Lists(stepId)) completedSteps.emplace_back(stepId);
}

}  // namespace Game::Scripts::Tutorial
