#pragma once

#include "presentation/tutorial/tutorial_step_so.h"

namespace Core::Board {
class Wall;
}

/// Teaches the tap, on a level that has its wall under the hand. Any broken wall completes it.
class FirstTutorialStepSO : public Game::Scripts::Tutorial::TutorialStepSO {
public:
    std::unique_ptr<TutorialStepSO> Copy() const override;

    void OnStart() override;
    void OnDisable() override { UnbindCallback(); }
    void OnDestroy() override { UnbindCallback(); }

    void BindCallback();

private:
    void UnbindCallback();
    void OnWallBroken(engine::Ref<Core::Board::Wall> wall);
};
