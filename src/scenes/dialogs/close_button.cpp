#include "scenes/dialogs/close_button.h"

#include "presentation/hud/ui_button_animation.h"

namespace scenes {

engine::Button& AddCloseButton(const DialogFrame& frame) {
    const Box box{.anchor = engine::anchor::TOP_RIGHT, .offset = {6, -4}, .size = {104, 100}};
    engine::Button& button = AddButton(frame.panel, "ButtonClose", box, 50, theme::RED);
    // Greyed but opaque: half of it lies on the panel and half on the backdrop.
    button.SetDisabledTint(theme::DIMMED);
    AddPicture(button.Owner(), "Cross", {.size = {52, 52}}, "icons/cross");
    button.Owner().Add<Brenvale::Scripts::UI::UIButtonAnimation>();
    return button;
}

}  // namespace scenes
