/*
 * Drives a working copy of one tutorial step and draws the hints it asks for: a hand, a chat
 * bubble, a blur and a zoom hint. Game events and the frame update are passed on to the step,
 * which calls back into the show and hide methods. Hint objects are kept after their first use and
 * switched on and off from then on. Looping and fading motions are held in handles, and a new
 * motion kills the old one before taking its place. Disabling and destruction both end in
 * `Release`, which tells the step and stops whatever is still running.
 */
#include "presentation/tutorial/base_game_tut.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/text_form.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "gameplay/flow/game_controller.h"
#include "presentation/tutorial/game_level_tutorial_assigner.h"
#include "presentation/tutorial/tutorial_blur_image.h"
#include "presentation/tutorial/tutorial_chat.h"
#include "presentation/tutorial/tutorial_hand_zoom.h"

namespace Game::Scripts::Tutorial {
namespace {

using Core::Gameplay::Managers::GameController;
using engine::AnchoredRect;
using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::TemplatePtr;
using engine::Vec3;
using Assigner = GameLevelTutorialAssigner;

constexpr float CHAT_FADE_SECONDS = 0.4f;
constexpr float CHAT_POP_SECONDS = 0.25f;
constexpr float BLUR_FADE_SECONDS = 0.35f;

// `field` picks which of the assigner's templates to read. A missing assigner looks the same to
// callers as an empty field.
TemplatePtr AssignedTemplate(TemplatePtr Assigner::*field) {
    const Assigner* assigner = Assigner::Instance().Get();
    return assigner ? assigner->*field : nullptr;
}

/// The T of a new copy, or null without a template.
template <class T>
T* CopyHint(const TemplatePtr& source, SceneObject& parent) {
    return source ? source->Instantiate(parent).Get<T>() : nullptr;
}

}  // namespace

// `stepSO` must not be null. The runner registers itself first, so that code run by the step's
// start can already find it through `ActiveInstance`. The step is given its runner before
// `OnStart`, where it may want to show hints.
void BaseGameTut::Initialize(TutorialStepPtr stepSO) {
    _activeInstance = this;
    strategy = std::move(stepSO);
    activeStrategy = strategy->Copy();
    activeStrategy->Initialize(this);
    activeStrategy->OnStart();
}

void BaseGameTut::CompleteTutorial(std::string_view stepId) {
    HideBlurImage();
    HideTutChat(true);
    HideTutDrag();
    HideTutHandZoom();
    Assigner::CompleteTutorial(stepId);
}

void BaseGameTut::Abandon() {
    // Disabling runs `Release`, which puts away the hand and the zoom hint but leaves the chat and
    // the blur on screen. Those two are hidden here without a fade.
    SetEnabled(false);
    HideTutChat(false);
    if (tutorialBlurImage) tutorialBlurImage->Owner().SetActive(false);
}

engine::Ref<engine::Component> BaseGameTut::ActiveTile() const {
    return activeStrategy ? activeStrategy->ActiveTile() : nullptr;
}

bool BaseGameTut::BlockBoardInput() const {
    // Without a running step the board stays blocked, which includes the time before `Initialize`.
    return !activeStrategy || activeStrategy->BlockBoardInput();
}

engine::RoutineHandle BaseGameTut::StartTutCoroutine(engine::Routine routine) {
    // The routine belongs to this runner, so `Release` stops it with the others.
    return StartRoutine(std::move(routine));
}

void BaseGameTut::OnEnable() {
    RegisterEvent();
}

void BaseGameTut::RegisterEvent() {
    Listen(this, GameController::OnGameInitialized, &BaseGameTut::OnInitGame);
    Listen(this, GameController::OnGameStart, &BaseGameTut::OnStartGameCallback);
    Listen(this, GameController::OnGameOver, &BaseGameTut::OnGameOver);
}

void BaseGameTut::OnInitGame() {
    // The events can arrive before `Initialize` has made a step, hence the test here and in the
    // handlers below.
    if (activeStrategy) activeStrategy->OnGameInitialized();
}

void BaseGameTut::OnStartGameCallback() {
    if (activeStrategy) activeStrategy->OnGameStartCallback();
}

void BaseGameTut::OnUpdate() {
    if (activeStrategy) activeStrategy->OnUpdate();
}

void BaseGameTut::OnGameOver(bool isGameOver, bool isWin) {
    // The step hears of the end while the runner is still enabled and its hints are still up. A
    // call with `isGameOver` false goes no further than this.
    if (activeStrategy) activeStrategy->OnGameOver(isGameOver, isWin);
    if (!isGameOver) return;

    SetEnabled(false);
    HideTutChat(true);  // Second, since disabling would cancel the fade.
}

// May run twice, first on disable and then on destruction, each time with a different message for
// the step.
void BaseGameTut::Release(void (TutorialStepSO::*tellStep)()) {
    // A newer runner may have registered itself since, and its entry must survive the end of this
    // one.
    if (_activeInstance.Get() == this) _activeInstance = nullptr;
    // The unary `*` binds before `.*`, so this calls the chosen method on the working copy.
    if (activeStrategy) engine::log::Guarded([&] { (*activeStrategy.*tellStep)(); });

    StopAllRoutines();
    CancelMotions();
    if (tutorialHand) tutorialHand->SetActive(false);
    if (tutorialHandZoom) tutorialHandZoom->Owner().SetActive(false);
}

void BaseGameTut::CancelMotions() const {
    handMoveHandle.Kill();
    CancelChatMotions();
}

// Kept apart from the hand's motion so that changing the chat doesn't stop a drag hint.
void BaseGameTut::CancelChatMotions() const {
    chatFadeHandle.Kill();
    chatScaleHandle.Kill();
}

void BaseGameTut::ShowTutClick(Vec3 worldPos) {
    if (RaiseHand()) PlaceHand(worldPos);
}

void BaseGameTut::ShowTutDrag(Vec3 endPos, float duration, LoopType loopType, Ease easeType) {
    if (!RaiseHand()) return;
    // The tween runs between world points and `PlaceHand` projects each one anew, so an interface
    // hand stays over the right spot even if the camera moves meanwhile.
    LoopHand(startPosDrag, endPos, duration, loopType, easeType,
             [this](Vec3 at) { PlaceHand(at); });
    if (tutorialHand->Get<AnchoredRect>()) return;

    engine::log::Info("{}", engine::VectorText(startPosDrag));
    engine::log::Info("{}", engine::VectorText(tutorialHand->Position()));
}

void BaseGameTut::ShowTutDragUI(Vec3 startAnchoredPos, Vec3 endAnchoredPos, float duration,
                                LoopType loopType, Ease easeType) {
    auto* rect = RaiseHand() ? tutorialHand->Get<AnchoredRect>() : nullptr;
    if (!rect) return;
    LoopHand(startAnchoredPos, endAnchoredPos, duration, loopType, easeType,
             [rect](Vec3 at) { rect->SetAnchoredPosition(at); });
}

void BaseGameTut::SetAnchorForHand(float minX, float maxX, float minY, float maxY) {
    // Doesn't create the hand, so one must have been shown before.
    if (auto* rect = tutorialHand->Get<AnchoredRect>())
        rect->SetAnchors({minX, minY}, {maxX, maxY});
}

void BaseGameTut::HideTutDrag() {
    handMoveHandle.Kill();
    if (tutorialHand) tutorialHand->SetActive(false);
}

bool BaseGameTut::RaiseHand() {
    // The previous loop is endless and would keep pulling the hand away from its new place.
    handMoveHandle.Kill();
    if (!tutorialHand) {
        const TemplatePtr source = AssignedTemplate(&Assigner::prefabTutorialHand);
        if (!source) return false;
        tutorialHand = source->Instantiate(Owner());
    }
    tutorialHand->SetActive(true);
    return true;
}

void BaseGameTut::PlaceHand(Vec3 worldPos) const {
    if (auto* rect = tutorialHand->Get<AnchoredRect>()) {
        UpdateUIElementToWorldPosition(*rect, worldPos);
    } else {
        tutorialHand->SetPosition(worldPos);
    }
}

void BaseGameTut::LoopHand(Vec3 from, Vec3 to, float duration, LoopType loopType, Ease easeType,
                           const std::function<void(Vec3)>& place) {
    // Puts the hand at the start at once, so it isn't seen at its old place before the tween's
    // first step. The loop then runs until `handMoveHandle` is killed.
    place(from);
    handMoveHandle = engine::tween::FromTo(*tutorialHand, from, to, duration, place)
                         .SetEase(easeType)
                         .SetLoops(engine::Tween::ENDLESS, loopType);
}

// Goes from world to screen to the parent's own space. Without a main camera, a parent rectangle
// or a canvas above it, or if the screen point has no local match, the element stays where it was.
void BaseGameTut::UpdateUIElementToWorldPosition(AnchoredRect& uiElement, Vec3 worldPos) {
    const engine::Camera* camera = engine::Camera::Main();
    const SceneObject* parent = uiElement.Owner().Parent();
    const auto* frame = parent ? parent->Get<AnchoredRect>() : nullptr;
    if (!camera || !frame || !parent->FindInParents<engine::Canvas>()) return;

    const auto local = frame->ScreenToLocal(camera->WorldToScreen(worldPos));
    if (local) uiElement.SetAnchoredPosition(*local);
}

void BaseGameTut::ShowTutChat(std::string content, Vec3 position, engine::Vec2 size,
                              bool isAnimate) {
    if (tutorialChat) {
        tutorialChat->Owner().SetActive(true);
    } else {
        const TemplatePtr source = AssignedTemplate(&Assigner::prefabTutorialChat);
        tutorialChat = CopyHint<TutorialChat>(source, Owner());
        if (!tutorialChat) return;
    }
    SceneObject& bubble = tutorialChat->Owner();
    bubble.SetLocalPosition(position);
    tutorialChat->rectTransform->SetSizeOffset(size);
    tutorialChat->ShowTut(std::move(content));
    if (!isAnimate) return;

    // A fade-out still running from `HideTutChat` would switch the bubble off when it finished.
    CancelChatMotions();
    if (const auto group = tutorialChat->canvasGroup) {
        group->SetAlpha(0);
        chatFadeHandle = engine::tween::Fade(*group, 1, CHAT_FADE_SECONDS);
    }
    bubble.SetLocalScale(0);
    chatScaleHandle = engine::tween::Scale(bubble, 1, CHAT_POP_SECONDS).SetEase(Ease::OutBack);
}

void BaseGameTut::HideTutChat(bool isAnimate) {
    if (!tutorialChat) return;
    CancelChatMotions();

    // Holds its own reference and tests it, since the bubble may be gone by the end of the 0.4 s
    // fade.
    const auto hide = [chat = tutorialChat] {
        if (chat) chat->Owner().SetActive(false);
    };
    if (!isAnimate || !tutorialChat->canvasGroup) return hide();
    chatFadeHandle =
        engine::tween::Fade(*tutorialChat->canvasGroup, 0, CHAT_FADE_SECONDS).OnComplete(hide);
}

void BaseGameTut::ShowBlurBlack() {
    // Only a copy that already exists is told to fade in here; the first use just creates one.
    if (tutorialBlurImage) return tutorialBlurImage->ShowBlur(BLUR_FADE_SECONDS);
    const TemplatePtr source = AssignedTemplate(&Assigner::prefabTutorialBlurImage);
    tutorialBlurImage = CopyHint<TutorialBlurImage>(source, Owner());
}

void BaseGameTut::HideBlurImage() {
    if (tutorialBlurImage) tutorialBlurImage->HideBlurImage();
}

void BaseGameTut::ShowTutHandZoom(Vec3 anchoredPosition) {
    if (!tutorialHandZoom) {
        TemplatePtr source = AssignedTemplate(&Assigner::prefabTutorialHandZoom);
        // Tried when there is no assigner as well as when its field is empty.
        if (!source) source = engine::Resources::Get().Load<engine::Template>(HAND_ZOOM_RESOURCE);
        tutorialHandZoom = CopyHint<TutorialHandZoom>(source, Owner());
        if (!tutorialHandZoom) return;
    }
    SceneObject& hint = tutorialHandZoom->Owner();
    hint.SetActive(true);
    if (auto* rect = hint.Get<AnchoredRect>()) {
        rect->SetAnchoredPosition(anchoredPosition);
    } else {
        hint.SetLocalPosition(anchoredPosition);
    }
    tutorialHandZoom->PlayAnimation();
}

void BaseGameTut::HideTutHandZoom() {
    if (!tutorialHandZoom) return;
    // Undoes `ShowTutHandZoom` in reverse: the animation stops first, then the object is switched
    // off and kept for the next use.
    tutorialHandZoom->StopAnimation();
    tutorialHandZoom->Owner().SetActive(false);
}

}  // namespace Game::Scripts::Tutorial
