/*
 * Builds a small scene in two halves: a camera with a disc in the world, and a canvas with a
 * title, confetti and a button. The drawings are SVG texts parsed on the spot, so the scene needs
 * no image files. The confetti is made before the button, because the click handler refers to it.
 * The sizes matter to the tests, which count the button's pixels and click at fixed places.
 */
#include "app/showcase_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace app {
namespace {

using namespace engine;

// The radius of 46 and half the stroke of 6 reach 49 from the centre, so the outline stays inside
// the 100 x 100 image.
constexpr std::string_view DISC = R"(<svg width="100" height="100">
  <circle cx="50" cy="50" r="46" fill="#FFC933" stroke="#26355D" stroke-width="6"/></svg>)";
// The lighter face covers the top 128 of 140, leaving a darker lip of 12. The last slice border is
// 68, the corner radius of 56 plus that lip, so the lip lies outside the part that stretches.
// Changing the lip's height means changing that border too.
constexpr std::string_view SLAB = R"(<svg width="128" height="140" data-slice="56 56 56 68">
  <rect width="128" height="140" rx="56" fill="#27923F"/>
  <rect width="128" height="128" rx="56" fill="#3EC15C"/></svg>)";

SpritePtr SpriteOf(std::string_view svg) {
    return std::make_shared<Sprite>(platform::SvgImage::Parse(svg).value());
}

void AddWorld(SceneObject& scene) {
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.background = Color::Rgb(0xC5DCF7);
    camera.backgroundTop = Color::Rgb(0xE6F3FF);

    auto& disc = scene.AddChild("Disc").Add<SpriteRenderer>();
    disc.SetSprite(SpriteOf(DISC));
    disc.SetSize({2, 2});
    disc.Owner().SetLocalPosition({0, -3, 0});
}

void AddTitle(SceneObject& canvas) {
    auto& title = canvas.AddChild("Title").Add<Label>();
    title.Area().Place(anchor::TOP, {0, -120}, {860, 400}, anchor::TOP);
    title.SetColor(Color::Rgb(0x26355D));
    title.EditFormat([](TextFormat& format) { format.size = 64; });
    title.SetText(
        "Tap a <color=#FF7A00>wall</color> and the <size=150%>water</size> comes "
        "<wave a=0.2 f=1>flooding</wave> <swing a=1 f=1>through</swing>, <b>bold</b> or not.");
}

Button& AddButton(SceneObject& canvas) {
    auto& button = canvas.AddChild("Button").Add<Button>();
    button.Area().Place(anchor::CENTRE, {}, {620, 160});
    button.Owner().Add<Image>().SetSprite(SpriteOf(SLAB));

    auto& caption = button.Owner().AddChild("Caption").Add<Label>();
    // The lip takes 12 of the button's height, so the middle of the face is 6 above the middle of
    // the button.
    caption.Area().Place(anchor::CENTRE, {0, 6}, {560, 120});
    caption.EditFormat([](TextFormat& format) { format.size = 68; });
    caption.SetText("Celebrate");
    return button;
}

ParticleSystem& AddConfetti(SceneObject& canvas) {
    auto& confetti = canvas.AddChild("Confetti").Add<ParticleSystem>();
    confetti.solid = true;
    // One burst of 60 pieces. The directions spread 50 degrees to either side of 90.
    confetti.effect = {
        .bursts = {{60}},
        .lifetime = {1.5f, 2},
        .direction = {40, 140},
        .speed = {700, 2000},
        .size = {24, 32},
        .heightOverWidth = 0.6f,
        .rotation = {0, 360},
        .spin = {-360, 360},
        .palette = {Color::Rgb(0xF5245F), Color::Rgb(0x29B2FF), Color::Rgb(0xB57BFF)},
        .gravity = 1400,
        .drag = 2,
        .fadeShare = 0.2f,
    };
    return confetti;
}

}  // namespace

void BuildShowcaseScene(SceneObject& scene) {
    AddWorld(scene);
    SceneObject& canvas = scene.AddChild("Canvas").Add<Canvas>().Owner();
    AddTitle(canvas);
    ParticleSystem& confetti = AddConfetti(canvas);
    // The handler keeps a reference, so the confetti must live for as long as the button can be
    // clicked. Both are children of the same canvas.
    AddButton(canvas).onClick.Add(&confetti, [&confetti] { confetti.Play(); });
}

}  // namespace app
