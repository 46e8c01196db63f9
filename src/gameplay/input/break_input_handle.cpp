/*
 * Follows the first touch from press to lift, and on a short, nearly still one looks for the
 * closest wall to click. `isTouching` ties the steps together: only a new press can set it, and
 * while it is false the later phases do nothing. A camera pan or a cancelled touch clears it,
 * which drops the rest of that touch.
 */
#include "gameplay/input/break_input_handle.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/text_form.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/pointers.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/camera/camera_zoom_controller.h"

namespace Core::Board {
namespace {

namespace log = engine::log;
using Game::Scripts::Utils::CameraZoomController;

/// The travel, in world units, from which a touch is a swipe.
constexpr float SWIPE_DISTANCE = 0.08f;

}  // namespace

void BreakInputHandle::OnCreate() {
    mainCamera = engine::Camera::Main();
    Listen(this, CameraZoomController::OnZoomStateChanged, &BreakInputHandle::OnZoomStateChanged);
}

void BreakInputHandle::OnStart() {
    boardWallGenerator = Owner().Get<BoardWallGenerator>();
    if (!boardWallGenerator) log::Info("BoardWallGenerator reference is null in BreakInputHandle");
}

void BreakInputHandle::OnZoomStateChanged(engine::Ref<CameraZoomController> czc) {
    // Until the event is first raised, only a controller set beforehand can hold touches back.
    camZoomController = czc;
}

void BreakInputHandle::OnUpdate() {
    // Comes before the touches are read, so that a finger that has panned can't break a wall when
    // it lifts, even if the pan ends first.
    if (camZoomController && camZoomController->IsPanning()) return ForgetTouch();

    const auto touches = engine::Input::Get().Touches();
    // The camera is resolved before any phase is handled, because `WorldPoint` uses it unchecked.
    if (touches.empty() || !ResolveCamera()) return;

    const engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case engine::TouchPhase::Began: return BeginTouch(touch);
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: return FollowTouch(touch);
        case engine::TouchPhase::Ended: return EndTouch();
        case engine::TouchPhase::Cancelled: return ForgetTouch();
    }
}

void BreakInputHandle::BeginTouch(const engine::Touch& touch) {
    // A press on the interface leaves this false, so its movement and lift are ignored as well.
    isTouching = !engine::Pointers::Get().BeganOverInterface(touch.fingerId);
    timer = 0;
    touchBeginPos = touchEndPos = WorldPoint(touch);
}

void BreakInputHandle::FollowTouch(const engine::Touch& touch) {
    if (!isTouching) return;
    timer += engine::Clock::Get().Delta();
    touchEndPos = WorldPoint(touch);
}

void BreakInputHandle::EndTouch() {
    if (!isTouching) return;
    // Measures from the start to the last followed point, not along the path: a finger that
    // wanders off and comes back still counts as a tap. A shift of 0.05 is a tap, and one of 0.08
    // or more a swipe.
    const bool isSwipe = glm::distance(touchBeginPos, touchEndPos) >= SWIPE_DISTANCE;
    log::Info("Touch End | Time: {:.3f} | is Quick swipe ?{}", timer, engine::BoolText(isSwipe));
    if (timer <= validTime && !isSwipe) BreakWall(touchEndPos);
    ForgetTouch();
}

void BreakInputHandle::ForgetTouch() {
    isTouching = false;
    timer = 0;
}

bool BreakInputHandle::ResolveCamera() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return static_cast<bool>(mainCamera);
}

engine::Vec3 BreakInputHandle::WorldPoint(const engine::Touch& touch) const {
    return {mainCamera->ScreenToWorld(touch.position), 0};
}

void BreakInputHandle::BreakWall(engine::Vec3 endPos) {
    if (!boardWallGenerator) return;

    Wall* nearest = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Wall>& wall : boardWallGenerator->WallObjects()) {
        // Walls that are gone or inactive can't shield an active one behind them.
        if (!wall || !wall->Owner().IsActiveInHierarchy()) continue;
        // The tap lies at z 0 and the distance is taken in three dimensions, so a wall's own depth
        // counts against the range.
        const float distance = glm::distance(endPos, wall->Owner().Position());
        // Strictly less, so the earlier wall in the list wins a tie.
        if (distance < bestDistance) {
            log::Info("New Value neareasr");
            nearest = wall.Get();
            bestDistance = distance;
        } else {
            log::Info("Old value");
        }
    }
    if (!nearest) return;

    log::Info("world pos: {}", engine::VectorText(endPos));
    log::Info("Nearest Wall: {} | World Pos: {} | Distance: {:.3f}", nearest->Owner().name,
              engine::VectorText(nearest->Owner().Position()), bestDistance);
    // Range is tested for the nearest wall alone: with walls at 0.5 and 0.7, both within reach,
    // just the first is clicked.
    if (bestDistance < validBreakRange) nearest->Clicked();
}

}  // namespace Core::Board
