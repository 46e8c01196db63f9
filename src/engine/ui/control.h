#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Base of what can be clicked. It shows that it is pressed or disabled on all that is drawn on
/// its object and below it.
class Control : public PointerTarget {
public:
    // The looks are set through setters, so that a change shows on a control pressed or disabled.
    Color PressedTint() const { return _pressedTint; }
    void SetPressedTint(Color tint) { Change(_pressedTint, tint); }
    /// About its centre. What it catches does not shrink with it.
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { Change(_pressedScale, scale); }
    Color DisabledTint() const { return _disabledTint; }
    void SetDisabledTint(Color tint) { Change(_disabledTint, tint); }
    /// For a look that no tint gives: an object shown while the control is disabled, and hidden
    /// while it is interactable. One that it replaces is hidden.
    SceneObject* DisabledCover() const { return _disabledCover.Get(); }
    void SetDisabledCover(Ref<SceneObject> cover);

    bool IsInteractable() const { return _interactable; }
    /// Switching it off drops a press under way. It goes on shielding what lies under it.
    void SetInteractable(bool interactable);

protected:
    virtual void OnClick() {}

    bool AcceptsPress() const override { return _interactable; }
    void OnRelease(bool clicked) override;
    void Restyle(Look& look) const override;

private:
    Color _pressedTint{0.88f, 0.88f, 0.88f, 1};
    float _pressedScale = 0.95f;
    Color _disabledTint{1, 1, 1, 0.55f};
    Ref<SceneObject> _disabledCover;
    bool _interactable = true;
};

}  // namespace engine
