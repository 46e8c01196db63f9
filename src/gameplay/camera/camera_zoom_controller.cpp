/*
 * Lets the player zoom and pan around the view that the camera fit has left. A completed board
 * switches control off, and the end of the fit switches it on with that view as the default, so
 * the two do not fight over the camera. Buttons, pinches and drags set a target size or position,
 * limited around the default. On each update the camera is eased towards the targets, except that
 * a pinch sets its size directly.
 */
#include "gameplay/camera/camera_zoom_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/pointers.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/camera/camera_adjustor.h"

namespace Game::Scripts::Utils {
namespace {

using Core::Board::BoardGenerator;
using engine::Vec2;
using engine::Vec3;

/// A target this near to a limit counts as being at it.
constexpr float LIMIT_MARGIN = 0.01f;
// Used when the screen reports no density.
constexpr float FALLBACK_DPI = 96;

}  // namespace

void CameraZoomController::OnCreate() {
    if (!targetCamera) targetCamera = engine::Camera::Main();
    if (!cameraAdjustor) cameraAdjustor = Owner().Get<CameraAdjustor>();
}

void CameraZoomController::OnEnable() {
    Listen(this, CameraAdjustor::OnAdjustCameraSizeComplete,
           &CameraZoomController::HandleCameraFitted);
    Listen(BoardGenerator::OnCompleteGenerateBoard,
           [this](auto, const auto&) { SetInitialized(false); });
}

void CameraZoomController::HandleCameraFitted(engine::Ref<engine::Camera> camera) {
    if (!camera) return;
    targetCamera = camera;
    SetDefaultView(camera->orthographicSize);
}

void CameraZoomController::SetDefaultView(float size) {
    SetDefaultView(size, (targetCamera ? targetCamera->Owner() : Owner()).Position());
}

void CameraZoomController::SetDefaultView(float size, Vec3 position) {
    // Targets start equal to the default view, so smoothing has nothing to do until the player
    // acts.
    defaultView = targetOrthographicSize = size;
    defaultPosition = targetCameraPosition = position;
    SetInitialized(true);
}

// Clears speeds and touch state both ways, so no motion from the last board carries over, and
// notifies so that listeners can read the new state.
void CameraZoomController::SetInitialized(bool initialized) {
    isInitialized = initialized;
    zoomVelocity = 0;
    panVelocity = {};
    ClearPanState();
    Notify();
}

void CameraZoomController::Notify() {
    OnZoomChanged.Raise(CurrentZoom());
    OnZoomStateChanged.Raise(this);
}

float CameraZoomController::CurrentZoom() const {
    return targetCamera ? targetCamera->orthographicSize : defaultView;
}

Vec3 CameraZoomController::CurrentPosition() const {
    return targetCamera ? targetCamera->Owner().Position() : defaultPosition;
}

// With a default of 10 and a ratio of 2 the limits are 5 and 20. Before a default is known they
// are 0 and the largest float.
float CameraZoomController::MinZoom() const {
    return defaultView > 0 ? defaultView / zoomRatio : 0;
}

float CameraZoomController::MaxZoom() const {
    return defaultView > 0 ? defaultView * zoomRatio : std::numeric_limits<float>::max();
}

// Compares the target, not the size on screen, so zooming in is refused as soon as the limit has
// been chosen, while the camera is still easing there.
bool CameraZoomController::CanZoomIn() const {
    return isInitialized && targetOrthographicSize - MinZoom() > LIMIT_MARGIN;
}

bool CameraZoomController::CanZoomOut() const {
    return isInitialized && MaxZoom() - targetOrthographicSize > LIMIT_MARGIN;
}

// If a ratio below 1 makes the limits cross, the maximum wins; `std::clamp` would be undefined
// there.
float CameraZoomController::ClampZoom(float size) const {
    return std::min(std::max(size, MinZoom()), MaxZoom());
}

// Without `instant`, and with a smoothing time, only the target moves here and `SmoothZoom` brings
// the camera after it.
void CameraZoomController::SetZoom(float size, bool instant) {
    if (!isInitialized) return;
    targetOrthographicSize = ClampZoom(size);
    if (instant || smoothTime <= 0) {
        if (targetCamera) targetCamera->orthographicSize = targetOrthographicSize;
        zoomVelocity = 0;
    }
    ClampPanTarget();
    Notify();
}

// Linear in size between the limits, so with 5 and 20 a value of 0.5 gives 12.5, not the default
// of 10.
void CameraZoomController::SetZoomNormalized(float value) {
    SetZoom(engine::Lerp(MinZoom(), MaxZoom(), engine::Clamp01(value)), false);
}

void CameraZoomController::ResetZoom(bool instant) {
    SetZoom(defaultView, instant);
    ResetPosition(instant);
}

void CameraZoomController::SetPosition(Vec3 position, bool instant) {
    if (!isInitialized) return;
    targetCameraPosition = position;
    ClampPanTarget();
    if (instant || panSmoothTime <= 0) {
        // Goes through `PanGoal`, which ignores the caller's z and keeps the default depth.
        if (targetCamera) targetCamera->Owner().SetPosition(PanGoal());
        panVelocity = {};
    }
}

void CameraZoomController::OnUpdate() {
    if (!isInitialized || !targetCamera) return;

    const auto touches = engine::Input::Get().Touches();
    if (touches.size() >= 2) {
        Pinch(touches[0], touches[1]);
    } else {
        touches.empty() ? ClearPanState() : Pan(touches[0]);
        SmoothZoom();
    }
    // Runs after a pinch too, because a change of zoom can pull the pan target back within its
    // limits.
    SmoothPan();
}

void CameraZoomController::Pinch(const engine::Touch& first, const engine::Touch& second) {
    // A finger left down after a pinch cannot drag the view, since panning needs a touch that
    // begins anew.
    ClearPanState();
    // Last frame's distance minus this one's, so it is positive when the fingers close and the
    // view widens. From 300 to 280 pixels it is 20, which a sensitivity of 0.01 turns into 0.2
    // units.
    const float closing =
        glm::distance(first.position - first.delta, second.position - second.delta) -
        glm::distance(first.position, second.position);
    if (std::abs(closing) > 0.01f) SetZoom(CurrentZoom() + closing * pinchSensitivity, true);
}

void CameraZoomController::Pan(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        // Judged only as the touch begins: one that starts on the interface stays ignored even if
        // it slides onto the board.
        isTouchValid = !engine::Pointers::Get().BeganOverInterface(touch.fingerId);
        if (!isTouchValid) return;
        touchStartPos = lastPanTouchPos = touch.position;
        isPanning = false;
        activeTouchFingerId = touch.fingerId;
    } else if (isTouchValid && touch.fingerId == activeTouchFingerId) {
        touch.IsOver() ? ClearPanState() : Drag(touch.position);
    }
}

void CameraZoomController::Drag(Vec2 position) {
    const engine::Screen& screen = engine::Screen::Get();
    if (!isPanning) {
        const float dpi = screen.Dpi() > 0 ? screen.Dpi() : FALLBACK_DPI;
        if (glm::distance(touchStartPos, position) < dragThresholdInches * dpi) return;
        isPanning = true;
        // Restarts the drag here, so the view does not jump by the distance that was spent on
        // reaching the threshold.
        lastPanTouchPos = position;
    }
    if (!enablePan) return;

    const Vec2 delta = position - std::exchange(lastPanTouchPos, position);
    if (screen.Size().y <= 0) return;
    // The visible height is twice the orthographic size. At size 5 on a screen 1000 pixels high, a
    // pixel is 0.01 units, so a drag of 50 pixels moves the target by 0.5 at a sensitivity of 1.
    const float unitsPerPixel = 2 * CurrentZoom() / static_cast<float>(screen.Size().y);
    // Subtracted because the camera must go against the finger for the board to follow it.
    targetCameraPosition -= Vec3(delta * unitsPerPixel * panSensitivity, 0);
    ClampPanTarget();
}

void CameraZoomController::ClearPanState() {
    isPanning = false;
    isTouchValid = false;
    activeTouchFingerId = -1;
}

void CameraZoomController::ClampPanTarget() {
    if (!clampPanToBounds || !isInitialized) return;

    const float aspect = targetCamera ? targetCamera->Aspect() : engine::Screen::Get().Aspect();
    // Half the height that zooming in has cut off. With a default of 10, a size of 6 and an aspect
    // of 0.5, the camera may go 4 units up or down and 2 sideways, plus the padding. At the
    // default size or wider, only the padding is left.
    const float hidden = std::max(0.0f, defaultView - CurrentZoom());
    const Vec3 slack(aspect * hidden + panPadding, hidden + panPadding, 0);
    targetCameraPosition =
        glm::clamp(targetCameraPosition, defaultPosition - slack, defaultPosition + slack);
}

Vec3 CameraZoomController::PanGoal() const {
    return {targetCameraPosition.x, targetCameraPosition.y, defaultPosition.z};
}

void CameraZoomController::SmoothZoom() {
    float& size = targetCamera->orthographicSize;
    if (size == targetOrthographicSize) return;

    // Damping only creeps closer to its goal, so the last thousandth is snapped. The sizes are
    // then equal, and the early return ends the notifications.
    if (smoothTime > 0 && std::abs(size - targetOrthographicSize) > 0.001f) {
        size = engine::SmoothDamp(size, targetOrthographicSize, zoomVelocity, smoothTime,
                                  engine::Clock::Get().Delta());
    } else {
        size = targetOrthographicSize;
        zoomVelocity = 0;
    }
    // The pan limits depend on the size just changed, and they shrink as the view widens.
    ClampPanTarget();
    Notify();
}

void CameraZoomController::SmoothPan() {
    const Vec3 gap = PanGoal() - CurrentPosition();
    const float squaredDistance = glm::dot(gap, gap);
    if (squaredDistance <= 0) return;

    Vec3 next = PanGoal();
    if (panSmoothTime > 0 && squaredDistance > 0.00001f) {
        next = engine::SmoothDamp(CurrentPosition(), next, panVelocity, panSmoothTime,
                                  engine::Clock::Get().Delta());
        // Keeps damping from shifting the camera's depth.
        next.z = defaultPosition.z;
    } else {
        panVelocity = {};
    }
    targetCamera->Owner().SetPosition(next);
    if (panSmoothTime > 0) OnCameraPositionChanged.Raise(next);
}

}  // namespace Game::Scripts::Utils
