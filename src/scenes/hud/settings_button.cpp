#include "scenes/hud/settings_button.h"

#include "presentation/hud/button_setting.h"
#include "presentation/hud/ui_button_animation.h"
#include "scenes/widgets.h"

namespace scenes {

using Game::Scripts::UI::ButtonSetting;

void AddSettingsButton(engine::SceneObject& scene) {
    engine::SceneObject& canvas = AddCanvas(scene, "SettingsCorner", theme::canvas_order::DISPLAY);
    const Box box{.anchor = engine::anchor::TOP_RIGHT, .offset = {-90, -118}, .size = {100, 96}};
    engine::Button& button = AddButton(canvas, "ButtonSetting", box, 32, theme::PAPER);

    engine::SceneObject& object = button.Owner();
    AddPicture(object, "Gear", {.size = {76, 76}}, "icons/gear", theme::INK);
    object.Add<Brenvale::Scripts::UI::UIButtonAnimation>();
    button.onClick.Add(&object.Add<ButtonSetting>(), &ButtonSetting::ClickButton);
}

}  // namespace scenes
