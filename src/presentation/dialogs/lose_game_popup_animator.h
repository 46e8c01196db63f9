#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Makes a decoration of the lose dialog pulse.
class LoseGamePopupAnimator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> tfDockScaler;  ///< What pulses. May be absent.
    engine::Vec3 scaleTo{1};
    float animationDuration = 1;  ///< Seconds, one way.
    float startDelay = 0;

    void Setup();
    void StartAnimation();
    void StopAnimation() { _scaleTween.Kill(); }

protected:
    void OnDestroy() override { StopAnimation(); }

private:
    engine::Tween _scaleTween;
};
