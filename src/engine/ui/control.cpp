/*
 * Turns a control's state into the look of all below it. Disabled wins over pressed, and a change
 * reaches the canvas through `Change` or `DropPress`.
 */
#include "engine/ui/control.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    Change(_interactable, interactable);
    if (_disabledCover) _disabledCover->SetActive(!interactable);
    if (!interactable) DropPress();
}

void Control::SetDisabledCover(Ref<SceneObject> cover) {
    if (cover == _disabledCover) return;
    if (_disabledCover) _disabledCover->SetActive(false);
    _disabledCover = cover;
    if (_disabledCover) _disabledCover->SetActive(!_interactable);
}

void Control::OnRelease(bool clicked) {
    if (clicked) OnClick();
}

void Control::Restyle(Look& look) const {
    if (!_interactable) {
        look.tint = look.tint * _disabledTint;
    } else if (IsPressed()) {
        const Vec2 centre = Area().ScreenBounds().Centre();
        look.tint = look.tint * _pressedTint;
        // The offset keeps the centre in place: at 100 with a scale of 0.95 it is 5, and 5 + 95 =
        // 100.
        look.warp =
            look.warp * Transform::From(centre * (1 - _pressedScale), 0, Vec2(_pressedScale));
    }
}

}  // namespace engine
