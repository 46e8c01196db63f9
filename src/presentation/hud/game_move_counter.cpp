/*
 * Turns the move manager's events into animations of one label. The first event of a play sets the
 * number to 0 and counts up to the budget; later ones count from whatever is on display to the
 * moves left. currentMoveCount is the number aimed at and tells a rise from a fall, while
 * displayedMoveCount is the fraction now reached. Count, punch and flash are separate tweens, so
 * one can restart without the others.
 */
#include "presentation/hud/game_move_counter.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "gameplay/rules/move_manager.h"
#include "presentation/hud/dock_warning_text_pooler.h"

using Core::Rule::MoveManager;
using engine::Ease;
namespace tween = engine::tween;

void GameMoveCounter::OnCreate() {
    if (!shotText) shotText = Owner().Find<engine::Label>(engine::Inactive::Include);
    if (!animationTarget) animationTarget = Owner().Get<engine::AnchoredRect>();
    if (!warningSpawnTarget && shotText) warningSpawnTarget = shotText->Area();

    // The resting scale and colour are read before an animation changes them, as Punch, Flash and
    // OnDisable go back to these values.
    if (animationTarget) animationTargetScale = animationTarget->Owner().LocalScale();
    if (shotText) shotTextBaseColor = shotText->GetColor();
    SetShotText(0);
}

void GameMoveCounter::OnEnable() {
    Listen(this, MoveManager::OnInitComplete, &GameMoveCounter::HandleInitComplete);
    Listen(this, MoveManager::OnMoveCountChanged, &GameMoveCounter::HandleMoveCountChanged);
}

void GameMoveCounter::OnStart() {
    // The budget may have arrived before the start, and a 0 written now would cover the intro's
    // count.
    if (!hasInitialized) SetShotText(0);
}

void GameMoveCounter::OnDisable() {
    countTween.Kill();
    scaleTween.Kill();
    colorTween.Kill();
    // A killed tween leaves its target halfway, so scale and colour are put back by hand.
    if (animationTarget) animationTarget->Owner().SetLocalScale(animationTargetScale);
    if (shotText) shotText->SetColor(shotTextBaseColor);
}

void GameMoveCounter::HandleInitComplete(int budget) {
    hasInitialized = true;
    // Both counts go to 0 first, so a budget of 25 runs from 0 to 25 whatever the last play left
    // behind.
    displayedMoveCount = 0;
    currentMoveCount = 0;
    SetShotText(0);
    AnimateMoveCount(budget, true, false);
}

void GameMoveCounter::HandleMoveCountChanged(int movesLeft, int /*budget*/) {
    // Changes before the budget is known are ignored. A repeat of the number already aimed at
    // leaves the running count alone.
    if (!hasInitialized || movesLeft == currentMoveCount) return;
    AnimateMoveCount(movesLeft, false, currentMoveCount < movesLeft);
}

void GameMoveCounter::AnimateMoveCount(int target, bool isIntro, bool increased) {
    // Compared before currentMoveCount is overwritten, or a fall could not be seen. From 20 to 19
    // this is true, and a "-1" floats up; the intro does not count as a fall.
    const bool decreased = !isIntro && target < currentMoveCount;
    currentMoveCount = target;

    CountTo(target, isIntro ? introAnimationDuration : countAnimationDuration,
            isIntro ? introEase : countEase);
    PlayCounterFeedback(isIntro, increased, decreased);
    if (decreased) ShowMoveDecreaseWarning();
}

void GameMoveCounter::CountTo(int target, float duration, Ease ease) {
    const auto show = [this](float count) {
        // The fraction is kept so that a replaced count goes on smoothly: if 20 to 19 is cut off
        // at 19.4, the next one starts from 19.4.
        displayedMoveCount = count;
        SetShotText(engine::RoundToInt(count));
    };
    const auto end = static_cast<float>(target);

    countTween.Kill();
    if (duration <= 0) return show(end);
    countTween =
        tween::FromTo(*this, displayedMoveCount, end, duration, show).SetEase(ease).SetUnscaled();
}

void GameMoveCounter::PlayCounterFeedback(bool isIntro, bool increased, bool decreased) {
    Punch(isIntro || increased ? increasePunchScale : decreasePunchScale);
    Flash(decreased ? decreaseFlashColor : increaseFlashColor);
}

void GameMoveCounter::Punch(float strength) {
    if (!animationTarget || punchDuration <= 0 || strength <= 0) return;
    engine::SceneObject& target = animationTarget->Owner();

    scaleTween.Kill();
    // Back to rest first, so that a punch cut off halfway does not pass its stretch on to the
    // next.
    target.SetLocalScale(animationTargetScale);
    scaleTween = tween::PunchScale(target, engine::Vec3(strength), punchDuration, punchVibrato,
                                   punchElasticity)
                     .SetUnscaled();
}

void GameMoveCounter::Flash(engine::Color color) {
    if (!shotText || colorFlashDuration <= 0) return;

    colorTween.Kill();
    shotText->SetColor(shotTextBaseColor);
    // With a flash of 0.2 seconds, the way out takes 0.09 and the way back 0.11.
    const auto out = tween::Tint(*shotText, color, 0.45f * colorFlashDuration);
    const auto back = tween::Tint(*shotText, shotTextBaseColor, 0.55f * colorFlashDuration);
    colorTween = engine::Sequence(*shotText)
                     .Append(out.SetEase(Ease::OutQuad))
                     .Append(back.SetEase(Ease::InQuad))
                     .SetUnscaled();
}

void GameMoveCounter::ShowMoveDecreaseWarning() const {
    const auto pooler = DockWarningTextPooler::Instance();
    const auto target = warningSpawnTarget ? warningSpawnTarget : animationTarget;
    if (!pooler || !target) return;

    // The position is passed on as screen pixels without a camera, unlike that of a world object.
    const engine::Vec2 onScreen = target->Owner().Position();
    pooler->ShowMoveDecrease(onScreen + engine::Vec2(30, -30), "#A90C01");
}

void GameMoveCounter::SetShotText(int count) const {
    // An ease that overshoots can carry a count to 0 briefly below it, so negatives are shown as
    // 0.
    if (shotText) shotText->SetText(std::to_string(std::max(count, 0)));
}
