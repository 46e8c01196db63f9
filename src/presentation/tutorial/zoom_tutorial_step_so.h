#pragma once

#include <string>

#include "engine/core/math.h"
#include "presentation/tutorial/tutorial_step_so.h"

namespace Game::Scripts::Utils {
class CameraZoomController;
}

/// Teaches the pinch. Any change of the zoom completes it, by whatever means it came.
class ZoomTutorialStepSO : public Game::Scripts::Tutorial::TutorialStepSO {
public:
    engine::Vec3 chatPosition{0, 225, 0};
    engine::Vec2 chatSize{500, 150};
    engine::Vec3 handZoomPosition{0, 150, 0};
    std::string chatMessage = "Use two fingers to zoom in and out.";
    float zoomDeltaThreshold = 0.05f;  ///< Of the camera's orthographic size.

    std::unique_ptr<TutorialStepSO> Copy() const override;
    bool BlockBoardInput() const override { return false; }

    void OnStart() override;
    void OnDisable() override { UnbindCallback(); }
    void OnDestroy() override { UnbindCallback(); }

    void BindCallback();
    void UnbindCallback();

private:
    void HandleZoomStateChanged(engine::Ref<Game::Scripts::Utils::CameraZoomController> controller);
    void OnZoomComplete();

    /// Negative until the first notification, which is the end of the camera's fit.
    float _initialZoom = -1;
    bool _isListening = false;
};
