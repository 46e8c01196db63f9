/*
 * Shows a switch's state either at once or by tween. `ParseData` sets the state and then
 * subscribes the animating handler, which takes over for later changes. Both paths stop the
 * running tweens before they write, so that an earlier slide can't drag the knob or the colour
 * back to an older state.
 */
#include "presentation/dialogs/settings_toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace tween = engine::tween;

void SettingsToggle::ParseData(bool isOn) {
    SetOnSilently(isOn);
    StopAnimation();
    imgBackground->SetColor(BackgroundFor(isOn));
    SlideToggleKnob(SlotFor(isOn), 0);
    Listen(this, onValueChanged, &SettingsToggle::OnValueChangedAnimHandler,
           {.until = engine::Until::Disabled});
}

void SettingsToggle::OnValueChangedAnimHandler(bool isOn) {
    StopAnimation();
    tween::Tint(*imgBackground, BackgroundFor(isOn), duration);
    SlideToggleKnob(SlotFor(isOn), duration);
}

void SettingsToggle::SlideToggleKnob(engine::SceneObject& endValue, float seconds) const {
    // It slides within the slot's frame, so it stays on a dialog that shrinks away meanwhile.
    engine::SceneObject& knob = imgKnob->Owner();
    // The knob joins the slot first, so the zero position below means the slot's own origin, and
    // both slots can share the same target.
    knob.SetParent(endValue);
    if (seconds > 0) {
        tween::LocalMove(knob, {}, seconds);
    } else {
        knob.SetLocalPosition({});
    }
}

void SettingsToggle::StopAnimation() const {
    tween::KillAll(*imgBackground);
    tween::KillAll(imgKnob->Owner());
}

engine::SceneObject& SettingsToggle::SlotFor(bool isOn) const {
    return isOn ? *activeKnobPosition : *inactiveKnobPosition;
}
