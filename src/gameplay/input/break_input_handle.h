#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace Game::Scripts::Utils {
class CameraZoomController;
}

namespace Core::Board {

class BoardWallGenerator;

/// Turns a quick tap of the first finger into a tap on the nearest wall. Drags, long presses and
/// touches that belong to the interface or the camera break nothing.
class BreakInputHandle : public engine::Component {
public:
    engine::Ref<Game::Scripts::Utils::CameraZoomController> camZoomController;
    float validTime = 0.5f;              ///< Seconds.
    float validBreakRange = 0.8838835f;  ///< World units.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnZoomStateChanged(engine::Ref<Game::Scripts::Utils::CameraZoomController> czc);

    void BeginTouch(const engine::Touch& touch);
    void FollowTouch(const engine::Touch& touch);
    void EndTouch();
    void ForgetTouch();
    bool ResolveCamera();
    engine::Vec3 WorldPoint(const engine::Touch& touch) const;
    void BreakWall(engine::Vec3 endPos);

    engine::Ref<BoardWallGenerator> boardWallGenerator;
    engine::Vec3 touchBeginPos{};
    engine::Vec3 touchEndPos{};
    float timer = 0;
    bool isTouching = false;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Core::Board
