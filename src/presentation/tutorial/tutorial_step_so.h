#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace Game::Scripts::Tutorial {

class BaseGameTut;

/// One lesson of the tutorial. The scene holds its definition, which is never driven: each play's
/// runner works on a copy, so a step may keep the state of a play in its own fields.
class TutorialStepSO : public engine::Asset {
public:
    /// The level number whose set-up attaches the step.
    int targetLevel = 0;

    /// What the saved progress knows the step by: its name, which a copy keeps.
    const std::string& tutorialStepId() const { return name; }
    virtual std::unique_ptr<TutorialStepSO> Copy() const = 0;

    virtual void Initialize(engine::Ref<BaseGameTut> stepRunner) { runner = stepRunner; }
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A step is attached during its level's set-up, so it must not count on hearing these two.
    virtual void OnGameInitialized() {}
    virtual void OnGameStartCallback() {}

    virtual void OnGameOver(bool /*isGameOver*/, bool /*isWin*/) {}
    virtual void OnClickBlockSuccess() {}
    virtual bool BlockBoardInput() const { return true; }
    virtual engine::Ref<engine::Component> ActiveTile() const { return nullptr; }

protected:
    engine::Ref<BaseGameTut> runner;
    /// What the step listens to. A step is no component, so it ends them where it says, at the
    /// latest with its disable and destruction steps; a copy starts with none.
    engine::Subscriptions callbacks;
};

using TutorialStepPtr = std::shared_ptr<const TutorialStepSO>;

}  // namespace Game::Scripts::Tutorial
