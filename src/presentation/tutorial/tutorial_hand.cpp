/*
 * Repeats a tap with one endless tween, whose phase sets both the finger's size and the ripple.
 * After each update the hand is rescaled to the camera's zoom.
 */
#include "presentation/tutorial/tutorial_hand.h"

#include <cmath>
#include <numbers>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game::Scripts::Tutorial {
namespace {

constexpr float TAP_SECONDS = 1.1f;
/// The phase at which the finger is furthest down. It is up again at twice that.
constexpr float CONTACT = 0.22f;
constexpr float PRESS_SHRINK = 0.13f;

}  // namespace

void TutorialHand::OnEnable() {
    Pose(0);
    _tapping = engine::tween::Progress(*this, TAP_SECONDS, [this](float phase) { Pose(phase); })
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Restart);
}

void TutorialHand::OnDisable() {
    _tapping.Kill();
}

void TutorialHand::OnAfterUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const auto screenHeight = static_cast<float>(engine::Screen::Get().Size().y);
    // World units per screen pixel: an orthographic size of 5 on a screen 1000 pixels high gives
    // 0.01.
    Owner().SetLocalScale(2 * camera->orthographicSize / screenHeight);
}

void TutorialHand::Pose(float phase) const {
    // Rises from 0 to 1 at phase 0.22 and is back at 0 by 0.44, where the clamp holds it. At
    // contact the picture is scaled to 0.87.
    const float press =
        std::sin(std::numbers::pi_v<float> * engine::Clamp01(phase / (2 * CONTACT)));
    picture->Owner().SetLocalScale(1 - PRESS_SHRINK * press * press);

    // Stays 0 until contact, which keeps the ripple at no size. At phase 0.415 it is 0.25: half
    // size, alpha about 0.94.
    const float spread = engine::Clamp01((phase - CONTACT) / (1 - CONTACT));
    ripple->Owner().SetLocalScale(std::sqrt(spread));
    ripple->SetColor(ripple->GetColor().WithAlpha(1 - spread * spread));
}

}  // namespace Game::Scripts::Tutorial
