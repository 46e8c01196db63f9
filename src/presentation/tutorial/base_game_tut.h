#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "presentation/tutorial/tutorial_step_so.h"

namespace engine {
class AnchoredRect;
}

namespace Game::Scripts::Tutorial {

class TutorialBlurImage;
class TutorialChat;
class TutorialHandZoom;

/// Runs one tutorial step for one play, and shows the hints that the step asks for. Each hint is
/// copied from the assigner's template on first use, as a child of this object; one that has no
/// template is left out. When the play ends the runner is disabled for good.
class BaseGameTut : public engine::Component {
public:
    /// The resource that stands in when the assigner has no pinch hint.
    static constexpr const char* HAND_ZOOM_RESOURCE = "tutorial_hand_zoom";

    /// Where `ShowTutDrag` starts, in the world.
    engine::Vec3 startPosDrag{};

    /// The runner that was initialised last, until it is disabled.
    static engine::Ref<BaseGameTut> ActiveInstance() { return _activeInstance; }

    /// Starts a working copy of the step.
    void Initialize(TutorialStepPtr stepSO);
    /// Hides every hint and records the step.
    void CompleteTutorial(std::string_view stepId);
    /// Ends the runner and its hints at once, recording nothing.
    void Abandon();

    engine::Ref<engine::Component> ActiveTile() const;
    bool BlockBoardInput() const;
    engine::RoutineHandle StartTutCoroutine(engine::Routine routine);

    /// Holds the hand over a point of the world.
    virtual void ShowTutClick(engine::Vec3 worldPos);
    /// Moves the hand from `startPosDrag` to a point of the world, over and over.
    virtual void ShowTutDrag(engine::Vec3 endPos, float duration, engine::LoopType loopType,
                             engine::Ease easeType);
    // These two are for a hand that is an interface element.
    virtual void ShowTutDragUI(engine::Vec3 startAnchoredPos, engine::Vec3 endAnchoredPos,
                               float duration, engine::LoopType loopType, engine::Ease easeType);
    virtual void SetAnchorForHand(float minX, float maxX, float minY, float maxY);
    /// Hides the hand, whichever way it was shown.
    virtual void HideTutDrag();

    /// `position` is local to this object.
    virtual void ShowTutChat(std::string content, engine::Vec3 position, engine::Vec2 size,
                             bool isAnimate);
    virtual void HideTutChat(bool isAnimate);
    virtual void ShowBlurBlack();
    virtual void HideBlurImage();
    virtual void ShowTutHandZoom(engine::Vec3 anchoredPosition);
    virtual void HideTutHandZoom();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Release(&TutorialStepSO::OnDisable); }
    void OnDestroy() override { Release(&TutorialStepSO::OnDestroy); }

    virtual void RegisterEvent();
    virtual void OnInitGame();
    virtual void OnStartGameCallback();
    virtual void OnGameOver(bool isGameOver, bool isWin);

private:
    void Release(void (TutorialStepSO::*tellStep)());
    void CancelMotions() const;
    void CancelChatMotions() const;

    /// Shows the hand at rest. False when there is none to be had.
    bool RaiseHand();
    void PlaceHand(engine::Vec3 worldPos) const;
    void LoopHand(engine::Vec3 from, engine::Vec3 to, float duration, engine::LoopType loopType,
                  engine::Ease easeType, const std::function<void(engine::Vec3)>& place);
    static void UpdateUIElementToWorldPosition(engine::AnchoredRect& uiElement,
                                               engine::Vec3 worldPos);

    static inline engine::Ref<BaseGameTut> _activeInstance;

    TutorialStepPtr strategy;
    std::unique_ptr<TutorialStepSO> activeStrategy;
    engine::Ref<engine::SceneObject> tutorialHand;
    engine::Ref<TutorialChat> tutorialChat;
    engine::Ref<TutorialBlurImage> tutorialBlurImage;
    engine::Ref<TutorialHandZoom> tutorialHandZoom;
    engine::Tween handMoveHandle;
    engine::Tween chatFadeHandle;
    engine::Tween chatScaleHandle;
};

// Runners named for single lessons. They behave as the base does.

class GameTutBeginerClickTile : public BaseGameTut {
public:
    engine::RoutineHandle coCountDown;
    bool isInited = false;
};

class GameTutBeginerFrontTile : public BaseGameTut {
public:
    engine::RoutineHandle coCountDown;
    bool isInited = false;
};

class GameTutHandPointing : public BaseGameTut {
public:
    engine::RoutineHandle coCountDown;
};

}  // namespace Game::Scripts::Tutorial
