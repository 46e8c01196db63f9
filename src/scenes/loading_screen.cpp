/*
 * Builds the title screen, and the loading screen out of it. AddLoadingScreen adds a canvas group
 * to the title screen's canvas and hands it to the LoadingCanvas on the same object.
 */
#include "scenes/loading_screen.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "gameplay/loading/loading_canvas.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::SceneObject;

SceneObject& AddTitleScreen(SceneObject& scene, std::string name) {
    SceneObject& screen = AddCanvas(scene, std::move(name), theme::canvas_order::LOADING);

    engine::Image& sky = AddSolid(screen, "Sky", theme::SKY_BOTTOM);
    sky.SetTopColor(theme::SKY_TOP);
    // The sky lies behind the whole screen and takes the touches, so that taps do not reach what
    // is underneath while it shows.
    sky.catchesTouches = true;

    AddPicture(screen, "Drop", {.offset = {0, 250}, .size = {280, 280}}, "icons/drop");
    AddLabel(screen, "GameName", {.size = {960, 240}}, "Spillway", theme::TEXT_LOGO);
    return screen;
}

void AddLoadingScreen(SceneObject& scene) {
    SceneObject& screen = AddTitleScreen(scene, "LoadingCanvas");
    auto& group = screen.Add<engine::CanvasGroup>();
    screen.Add<Gameplay::Loading::LoadingCanvas>().canvasGroupLoading = group;
}

}  // namespace scenes
