#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace Game::Scripts::Utils {
class CameraZoomController;
}

/// Two buttons that zoom the board by a step. Each is greyed out while it would do nothing.
class ZoomButtonHUD : public engine::Component {
public:
    using Controller = Game::Scripts::Utils::CameraZoomController;

    /// These three are found if the scene leaves them empty.
    engine::Ref<engine::Button> buttonZoomIn;
    engine::Ref<engine::Button> buttonZoomOut;
    engine::Ref<Controller> zoomController;

    float zoomStep = 1;

    void HandleZoomInClicked();
    void HandleZoomOutClicked();
    void UpdateButtonStates();

protected:
    void OnCreate() override { ResolveReferences(); }
    void OnEnable() override;
    void OnUpdate() override { UpdateButtonStates(); }

private:
    void HandleZoomStateChanged(engine::Ref<Controller> controller);
    void HandleCameraAdjustComplete(engine::Ref<engine::Camera>) { UpdateButtonStates(); }
    void ResolveReferences();
};
