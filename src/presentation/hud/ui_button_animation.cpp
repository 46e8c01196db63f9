/*
 * Gives a button a short punch on each click and, if asked, an endless pulse in between. Both
 * write the same scale, so a click kills the pulse and the end of the punch starts it again.
 */
#include "presentation/hud/ui_button_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace Brenvale::Scripts::UI {

namespace tween = engine::tween;

void UIButtonAnimation::OnCreate() {
    if (!button) button = Owner().Get<engine::Button>();
    if (!button) return;
    btnRect = button->Owner();
    Listen(this, button->onClick, &UIButtonAnimation::OnClickCallback);
}

void UIButtonAnimation::OnEnable() {
    if (button) Listen(this, button->onClick, &UIButtonAnimation::OnClickCallback);
    StartIdlePulse();
}

void UIButtonAnimation::OnDisable() {
    if (!btnRect) return;
    // The tweens go first, or they would overwrite the scale set below.
    tween::KillAll(*btnRect);
    // A close button's dialog is gone before the punch is over.
    btnRect->SetLocalScale(1);
}

void UIButtonAnimation::OnClickCallback() {
    tween::KillAll(*btnRect);
    btnRect->SetLocalScale(1);
    tween::PunchScale(*btnRect, engine::Vec3(0.1f), 0.2f, 1, 1)
        .OnComplete([self = engine::Ref(this)] {
            // The component may be gone when the punch ends 0.2 s later.
            if (self) self->StartIdlePulse();
        });
}

void UIButtonAnimation::StartIdlePulse() const {
    if (!idleAnimOn || !btnRect) return;
    // Each leg takes 0.8 s, so a full swing from 1 to 1.05 and back takes 1.6 s.
    tween::Scale(*btnRect, 1.05f, 0.8f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo);
}

}  // namespace Brenvale::Scripts::UI
