/*
 * Shows a message and a hand hint, then waits for the camera's zoom to move far enough from where
 * it began. The first notification from an initialized controller sets the baseline, and later
 * ones are measured against it.
 */
#include "presentation/tutorial/zoom_tutorial_step_so.h"

#include <cmath>

#include "gameplay/camera/camera_zoom_controller.h"
#include "presentation/tutorial/base_game_tut.h"

using Game::Scripts::Tutorial::TutorialStepSO;
using Game::Scripts::Utils::CameraZoomController;

std::unique_ptr<TutorialStepSO> ZoomTutorialStepSO::Copy() const {
    return std::make_unique<ZoomTutorialStepSO>(*this);
}

void ZoomTutorialStepSO::OnStart() {
    if (runner) {
        runner->ShowTutChat(chatMessage, chatPosition, chatSize, true);
        runner->ShowTutHandZoom(handZoomPosition);
    }
    BindCallback();
}

void ZoomTutorialStepSO::BindCallback() {
    _isListening = true;
    _initialZoom = -1;
    callbacks.Add(CameraZoomController::OnZoomStateChanged, this,
                  &ZoomTutorialStepSO::HandleZoomStateChanged);
}

void ZoomTutorialStepSO::UnbindCallback() {
    _isListening = false;
    callbacks.End();
}

void ZoomTutorialStepSO::HandleZoomStateChanged(engine::Ref<CameraZoomController> controller) {
    if (!_isListening || !controller || !controller->IsInitialized()) return;

    const float zoom = controller->CurrentZoom();
    // The baseline stays put, so a slow pinch adds up: from 5, with a threshold of 0.05, 5.03 is
    // too little and 5.06 completes.
    if (_initialZoom < 0) {
        _initialZoom = zoom;
    } else if (std::abs(zoom - _initialZoom) >= zoomDeltaThreshold) {
        OnZoomComplete();
    }
}

void ZoomTutorialStepSO::OnZoomComplete() {
    // Stops listening first, so a notification during the calls below can't complete the step
    // twice.
    UnbindCallback();
    if (!runner) return;
    runner->HideTutChat(false);
    runner->HideTutHandZoom();
    runner->CompleteTutorial(tutorialStepId());
}
