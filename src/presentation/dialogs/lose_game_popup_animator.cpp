/*
 * Pulses an object between scale 1 and scaleTo until it is stopped.
 */
#include "presentation/dialogs/lose_game_popup_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void LoseGamePopupAnimator::Setup() {
    if (tfDockScaler) tfDockScaler->SetLocalScale(1);
}

void LoseGamePopupAnimator::StartAnimation() {
    if (!tfDockScaler) return;
    StopAnimation();
    // StopAnimation only kills the tween, so the scale is reset here for the new pulse to start
    // from 1.
    Setup();
    _scaleTween = engine::tween::Scale(*tfDockScaler, scaleTo, animationDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo)
                      .SetDelay(startDelay);
}
