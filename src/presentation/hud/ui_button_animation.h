#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace Brenvale::Scripts::UI {

/// Punches a button when it is clicked. It takes over the button's scale and kills its tweens, so
/// anything else that scales the button should scale a parent.
class UIButtonAnimation : public engine::Component {
public:
    /// The object's own, unless another is set.
    engine::Ref<engine::Button> button;
    /// Pulses between clicks.
    bool idleAnimOn = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickCallback();
    void StartIdlePulse() const;

    engine::Ref<engine::SceneObject> btnRect;
};

}  // namespace Brenvale::Scripts::UI
