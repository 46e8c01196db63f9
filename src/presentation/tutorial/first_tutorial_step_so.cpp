/*
 * Shows a chat line and a tap hint as soon as the step starts, then waits for the wall generator's
 * broken-wall event. That event hides the hints and reports the step to the runner.
 */
#include "presentation/tutorial/first_tutorial_step_so.h"

#include "gameplay/board/board_wall_generator.h"
#include "presentation/tutorial/base_game_tut.h"

using Core::Board::BoardWallGenerator;
using Game::Scripts::Tutorial::TutorialStepSO;

std::unique_ptr<TutorialStepSO> FirstTutorialStepSO::Copy() const {
    return std::make_unique<FirstTutorialStepSO>(*this);
}

void FirstTutorialStepSO::OnStart() {
    runner->ShowTutChat("<color=yellow>Tap</color> to break the wall.", {0, -350, 0}, {500, 150},
                        true);
    runner->ShowTutClick({0, -2.05f, 0});
    BindCallback();
}

void FirstTutorialStepSO::BindCallback() {
    callbacks.Add(BoardWallGenerator::OnWallsBroken, this, &FirstTutorialStepSO::OnWallBroken);
}

void FirstTutorialStepSO::UnbindCallback() {
    // Ends every subscription the step holds, on disable and again on destruction.
    callbacks.End();
}

void FirstTutorialStepSO::OnWallBroken(engine::Ref<Core::Board::Wall> /*wall*/) {
    runner->HideTutChat(false);
    runner->HideTutDrag();
    runner->CompleteTutorial(tutorialStepId());
}
