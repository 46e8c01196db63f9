/*
 * Moves arrows along their own up direction in an endless loop while their opacity rises and
 * falls. Initialisation gathers the arrows and images and records each arrow's resting place and
 * direction under its index. Every pose is computed from those records, not from the last pose, so
 * loops do not drift. Disabling stops the loop and puts the arrows back, opaque.
 */
#include "presentation/tutorial/tutorial_hand_zoom.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game::Scripts::Tutorial {
namespace {

bool NamesAnArrow(std::string name) {
    // Lowers ASCII capitals in its own copy of the name, so "LeftArrow" matches too.
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name.find("arrow") != std::string::npos;
}

float OpacityAt(float progress) {
    constexpr float PEAK = 0.25f;
    return progress < PEAK ? progress / PEAK : 1 - (progress - PEAK) / (1 - PEAK);
}

}  // namespace

void TutorialHandZoom::InitializeArrows() {
    if (_isInitialized) return;
    if (arrows.empty()) {
        FindArrows();
        // Images set beforehand cannot be matched by index to arrows found just now, so they are
        // gathered afresh.
        arrowImages.clear();
    }
    if (arrowImages.empty()) CollectImages();
    CacheInitialState();
    _isInitialized = true;
}

void TutorialHandZoom::FindArrows() {
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        const engine::SceneObject& child = Owner().Child(i);
        auto* rect = child.Get<engine::AnchoredRect>();
        if (rect && NamesAnArrow(child.name)) arrows.emplace_back(rect);
    }
}

void TutorialHandZoom::CollectImages() {
    for (const auto& arrow : arrows) {
        auto* image = arrow ? arrow->Owner().Get<engine::Image>() : nullptr;
        if (image) arrowImages.emplace_back(image);
    }
}

// A null arrow still gets an entry, which keeps both lists in step with `arrows`. An unturned
// arrow has direction (0, 1), and one turned by 180 degrees points down.
void TutorialHandZoom::CacheInitialState() {
    for (const auto& arrow : arrows) {
        const float degrees = arrow ? arrow->Owner().LocalRotation() : 0;
        _initialPositions.push_back(arrow ? arrow->AnchoredPosition() : engine::Vec2());
        _directions.push_back(engine::Transform::From({}, degrees).yAxis);
    }
}

void TutorialHandZoom::PlayAnimation() {
    // Playing again replaces the running loop; two would set the same arrows in turn.
    StopAnimation();
    InitializeArrows();
    if (_initialPositions.empty()) return;

    // With a distance of 50, t = 0.25 puts an arrow 12.5 units along its way at full opacity.
    const auto glide = [this](float t) { Pose(moveDistance * t, OpacityAt(t)); };
    _animHandle = engine::tween::Progress(*this, duration, glide)
                      .SetEase(easeType)
                      .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Restart);
}

void TutorialHandZoom::StopAnimation() {
    _animHandle.Kill();
}

void TutorialHandZoom::ResetArrows() {
    Pose(0, 1);
}

void TutorialHandZoom::OnDisable() {
    StopAnimation();
    ResetArrows();
}

void TutorialHandZoom::Pose(float distance, float opacity) const {
    // `arrows` is public and may change length after the records were made. Before initialisation
    // there are no records, so nothing is moved.
    for (std::size_t i = 0; i < std::min(arrows.size(), _initialPositions.size()); ++i) {
        if (arrows[i]) {
            arrows[i]->SetAnchoredPosition(_initialPositions[i] + _directions[i] * distance);
        }
        if (i < arrowImages.size() && arrowImages[i])
            arrowImages[i]->SetColor(arrowImages[i]->GetColor().WithAlpha(opacity));
    }
}

}  // namespace Game::Scripts::Tutorial
