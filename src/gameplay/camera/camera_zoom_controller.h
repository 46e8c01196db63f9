#pragma once

#include "engine/core/math.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace Game::Scripts::Utils {

class CameraAdjustor;

/// Lets the player pinch and pan within limits around the fitted view.
///
/// It is locked, and ignores every command, from the moment a board is built until the camera has
/// been fitted to it. Sizes are the camera's half-height in world units: smaller is closer.
class CameraZoomController : public engine::Component {
public:
    /// The zoom has changed, or the lock has.
    static inline engine::Event<engine::Ref<CameraZoomController>> OnZoomStateChanged;
    static inline engine::Event<engine::Vec3> OnCameraPositionChanged;
    /// With the present size, just before `OnZoomStateChanged`.
    engine::Event<float> OnZoomChanged;

    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<CameraAdjustor> cameraAdjustor;
    float zoomRatio = 1.5f;          ///< How far the size may go from the fitted one, either way.
    float pinchSensitivity = 0.01f;  ///< Size for each pixel between the fingers.
    float zoomStep = 0.5f;
    float mouseScrollSensitivity = 5;
    float smoothTime = 0.2f;  ///< 0 for no smoothing, as with `panSmoothTime`.
    bool enablePan = true;
    float panSensitivity = 1;
    float dragThresholdInches = 0.08f;
    float panSmoothTime = 0.05f;
    float panPadding = 1;  ///< How far a pan may go beyond what the zoom hides.
    bool clampPanToBounds = true;

    bool IsInitialized() const { return isInitialized; }
    bool IsPanning() const { return isPanning; }
    bool EnablePan() const { return enablePan; }
    void SetEnablePan(bool enable) { enablePan = enable; }

    float DefaultView() const { return defaultView; }
    engine::Vec3 DefaultPosition() const { return defaultPosition; }
    float TargetOrthographicSize() const { return targetOrthographicSize; }
    engine::Vec3 TargetCameraPosition() const { return targetCameraPosition; }
    float CurrentZoom() const;
    engine::Vec3 CurrentPosition() const;
    float MinZoom() const;
    float MaxZoom() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;

    void ZoomIn() { ZoomIn(zoomStep); }
    void ZoomOut() { ZoomOut(zoomStep); }
    void ZoomIn(float step) { ApplyZoomDelta(-step); }
    void ZoomOut(float step) { ApplyZoomDelta(step); }
    void ApplyZoomDelta(float delta) { SetZoom(targetOrthographicSize + delta, false); }
    void SetZoom(float size, bool instant);
    /// 0 is the closest view and 1 the widest.
    void SetZoomNormalized(float value);
    /// Back to the fitted size and position.
    void ResetZoom(bool instant);
    void SetPosition(engine::Vec3 position, bool instant);
    void ResetPosition(bool instant) { SetPosition(defaultPosition, instant); }

    /// Makes this the fitted view, and unlocks.
    void SetDefaultView(float size, engine::Vec3 position);
    void SetDefaultView(float size);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void HandleCameraFitted(engine::Ref<engine::Camera> camera);
    void SetInitialized(bool initialized);
    void Notify();

    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void Pan(const engine::Touch& touch);
    void Drag(engine::Vec2 position);
    void ClearPanState();
    void ClampPanTarget();
    float ClampZoom(float size) const;
    engine::Vec3 PanGoal() const;
    void SmoothZoom();
    void SmoothPan();

    float defaultView = 0;
    engine::Vec3 defaultPosition{};
    float targetOrthographicSize = 0;
    engine::Vec3 targetCameraPosition{};
    bool isInitialized = false;
    float zoomVelocity = 0;
    engine::Vec3 panVelocity{};
    engine::Vec2 touchStartPos{};
    engine::Vec2 lastPanTouchPos{};
    bool isPanning = false;
    bool isTouchValid = false;
    int activeTouchFingerId = -1;
};

}  // namespace Game::Scripts::Utils
