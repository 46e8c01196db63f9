/*
 * Builds the gear button on a canvas of its own and binds its click to a ButtonSetting on the same
 * object. The canvas has the same sorting order as the heads-up display.
 */
#include "scenes/hud/settings_button.h"

#include "presentation/hud/button_setting.h"
#include "presentation/hud/ui_button_animation.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::SceneObject;
using Game::Scripts::UI::ButtonSetting;
namespace anchor = engine::anchor;

void AddSettingsButton(SceneObject& scene) {
    constexpr float WIDTH = 100;

    SceneObject& canvas = AddCanvas(scene, "SettingsCorner", theme::canvas_order::DISPLAY);
    // Both offsets are negative because they lead left and down from the corner. Half the width is
    // included so that the button's right edge, not its middle, keeps the margin.
    const Box box{.anchor = anchor::TOP_RIGHT,
                  .offset = {-theme::MARGIN - WIDTH / 2, -theme::TOP_ROW_DEPTH},
                  .size = {WIDTH, theme::TOP_ROW_HEIGHT}};
    engine::Button& button = AddButton(canvas, "ButtonSetting", box, 32, theme::PAPER);

    SceneObject& object = button.Owner();
    AddPicture(object, "Gear", {.size = {76, 76}}, "icons/gear", theme::INK);
    object.Add<Brenvale::Scripts::UI::UIButtonAnimation>();
    button.onClick.Add(&object.Add<ButtonSetting>(), &ButtonSetting::ClickButton);
}

}  // namespace scenes
