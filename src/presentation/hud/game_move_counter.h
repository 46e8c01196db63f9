#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class AnchoredRect;
class Label;
}  // namespace engine

/// Shows the moves left: it counts to each new number with a punch and a flash, and sends a "-1"
/// floating for a move that is spent. Its animations run on unscaled time.
class GameMoveCounter : public engine::Component {
public:
    /// These three are found if the scene leaves them empty.
    engine::Ref<engine::Label> shotText;
    engine::Ref<engine::AnchoredRect> animationTarget;
    engine::Ref<engine::AnchoredRect> warningSpawnTarget;

    float countAnimationDuration = 0.35f;
    engine::Ease countEase = engine::Ease::OutCubic;
    float introAnimationDuration = 0.8f;
    engine::Ease introEase = engine::Ease::OutBack;

    float increasePunchScale = 0.2f;
    float decreasePunchScale = 0.14f;
    float punchDuration = 0.3f;
    int punchVibrato = 8;
    float punchElasticity = 0.75f;

    engine::Color increaseFlashColor{1, 0.9f, 0.3f, 1};
    engine::Color decreaseFlashColor{1, 0.45f, 0.35f, 1};
    float colorFlashDuration = 0.2f;  ///< Out and back.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void HandleInitComplete(int budget);
    void HandleMoveCountChanged(int movesLeft, int budget);

    void AnimateMoveCount(int target, bool isIntro, bool increased);
    void CountTo(int target, float duration, engine::Ease ease);
    void PlayCounterFeedback(bool isIntro, bool increased, bool decreased);
    void Punch(float strength);
    void Flash(engine::Color color);
    void ShowMoveDecreaseWarning() const;
    void SetShotText(int count) const;

    engine::Tween countTween;
    engine::Tween scaleTween;
    engine::Tween colorTween;
    engine::Vec3 animationTargetScale{1};
    engine::Color shotTextBaseColor;
    float displayedMoveCount = 0;
    int currentMoveCount = 0;
    bool hasInitialized = false;
};
