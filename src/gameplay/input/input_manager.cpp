#include "gameplay/input/input_manager.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/pointers.h"
#include "gameplay/flow/game_controller.h"

namespace {

/// How many thresholds a finger must cover within one step for its press to become a drag.
constexpr float DRAG_FACTOR = 15;

}  // namespace

void InputManager::Init() {
    MonoSingleton::Init();
    _dragThreshold = dragThresholdOriginal * engine::Screen::Get().Dpi() / dpiOriginReference;
}

bool InputManager::IsPointerOverUI() {
    const auto touches = engine::Input::Get().Touches();
    return !touches.empty() && !engine::Pointers::Get().Raycast(touches.front().position).empty();
}

float InputManager::DistanceManhattan2D(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

void InputManager::OnPhysicsStep() {
    if (Core::Gameplay::Managers::GameController::IsGameOver()) return;

    // A finger counts in the frame in which it lifts too: not every frame has a physics step, and
    // the shortest taps would be missed.
    const auto touches = engine::Input::Get().Touches();
    if (!touches.empty()) _touchesCurrent.emplace_back(touches.front().position, 0);

    // The lists move on first, so that a handler that throws is not called again at every step.
    const auto past = std::exchange(_touchesPast, std::exchange(_touchesCurrent, {}));
    const bool isDown = !touches.empty();
    if (past.empty()) {
        if (isDown) StartPress();
    } else if (isDown) {
        ContinuePress(DistanceManhattan2D(past.front(), _touchesPast.front()));
    } else {
        EndPress();
    }
}

void InputManager::StartPress() {
    _isClickedOnUI = IsPointerOverUI();
    _state = _isClickedOnUI ? TouchState::None : TouchState::Click;
    if (!_isClickedOnUI) OnTouchDown.Raise();
}

void InputManager::ContinuePress(float movement) {
    if (_isClickedOnUI) return;
    if (movement > _dragThreshold * DRAG_FACTOR) _state = TouchState::Drag;
    OnTouchContinue.Raise();
}

void InputManager::EndPress() {
    if (_state == TouchState::Drag) ReleaseAsDrag();
    if (_state == TouchState::Click) ReleaseAsClick();
    _state = TouchState::None;
    _isClickedOnUI = false;
}
