/*
 * Builds two confetti cannons, in the bottom corners of one canvas. Both play when they are
 * enabled, so activating the canvas fires them together.
 */
#include "scenes/effects/confetti.h"

#include "engine/particles/particle_system.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The angle is the middle of a fan that opens 17 degrees to either side. The caller's 70 gives 53
// to 87 and its 110 gives 93 to 127, mirrored about the vertical, so both cannons lean inwards.
void AddCannon(SceneObject& canvas, engine::Vec2 corner, float degrees) {
    constexpr float SPREAD = 17;
    SceneObject& object = AddBox(canvas, "Cannon", {.anchor = corner, .size = {1, 1}});

    auto& cannon = object.Add<engine::ParticleSystem>();
    cannon.sprite = engine::LoadSprite("ui/confetti");
    cannon.playsOnEnable = true;
    // The last volley greets the win dialog.
    cannon.effect = {
        .bursts = {{.count = 36}, {.count = 20, .time = 0.25f}, {.count = 22, .time = 1.5f}},
        .lifetime = {2.6f, 3.6f},
        .direction = {degrees - SPREAD, degrees + SPREAD},
        .speed = {2200, 6000},
        .size = {26, 36},
        .heightOverWidth = 0.6f,
        .rotation = {0, 360},
        .spin = {-420, 420},
        .palette = {theme::CONFETTI_COLORS.begin(), theme::CONFETTI_COLORS.end()},
        .gravity = 1000,
        .drag = 2.6f,
        .fadeShare = 0.2f};
}

}  // namespace

SceneObject& AddConfetti(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "Confetti", theme::canvas_order::CONFETTI);
    // Comes before the cannons are added, or they would go off while the scene is being built.
    canvas.SetActive(false);
    AddCannon(canvas, engine::anchor::BOTTOM_LEFT, 70);
    AddCannon(canvas, engine::anchor::BOTTOM_RIGHT, 110);
    return canvas;
}

}  // namespace scenes
