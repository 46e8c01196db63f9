#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

/// A switch whose knob slides between two slots while its background changes colour.
class SettingsToggle : public engine::Toggle {
public:
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgKnob;
    engine::Color activeBgColor{1, 1, 1, 1};
    engine::Color inactiveBgColor{0, 0, 0, 1};
    float duration = 0.5f;  ///< Seconds.
    engine::Ref<engine::SceneObject> activeKnobPosition;
    engine::Ref<engine::SceneObject> inactiveKnobPosition;

    /// Shows the state at once, without raising a change, and animates every change from then on
    /// until the switch is disabled.
    void ParseData(bool isOn);
    void OnValueChangedAnimHandler(bool isOn);
    /// Leaves the knob as a child of the slot.
    void SlideToggleKnob(engine::SceneObject& endValue, float seconds) const;

private:
    void StopAnimation() const;
    engine::Color BackgroundFor(bool isOn) const { return isOn ? activeBgColor : inactiveBgColor; }
    engine::SceneObject& SlotFor(bool isOn) const;
};
