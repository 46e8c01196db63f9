#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Base of what can be clicked. It shows that it is pressed or disabled on all that is drawn on
/// its object and below it.
class Control : public PointerTarget {
public:
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    /// About its centre. What it catches does not shrink with it.
    float pressedScale = 0.95f;
    Color disabledTint{1, 1, 1, 0.55f};
    /// For a look that no tint gives: `SetInteractable` shows it while the control is disabled.
    Ref<SceneObject> disabledCover;

    bool IsInteractable() const { return _interactable; }
    /// Switching it off drops a press under way. It goes on shielding what lies under it.
    void SetInteractable(bool interactable);

protected:
    virtual void OnClick() {}

    bool AcceptsPress() const override { return _interactable; }
    void OnRelease(bool clicked) override;
    void Restyle(Look& look) const override;

private:
    bool _interactable = true;
};

}  // namespace engine
