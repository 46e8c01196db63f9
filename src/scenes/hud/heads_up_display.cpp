/*
 * Creates the display's canvas and adds its parts one after another. The status panel has to come
 * first, also because the title needs the counter box that it returns.
 */
#include "scenes/hud/heads_up_display.h"

#include "scenes/hud/floating_warnings.h"
#include "scenes/hud/level_title.h"
#include "scenes/hud/status_panel.h"
#include "scenes/hud/zoom_buttons.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::SceneObject;

void AddHeadsUpDisplay(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "HeadsUpDisplay", theme::canvas_order::DISPLAY);
    engine::Image& counterBox = AddStatusPanel(canvas);
    AddLevelTitle(canvas, counterBox);  // After the panel, which its icon flies over.
    AddZoomButtons(canvas);
    AddFloatingWarnings(canvas);
}

}  // namespace scenes
