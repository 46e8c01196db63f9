#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

float WorldRotation(const SceneObject* object) {
    return object ? object->LocalRotation() + WorldRotation(object->Parent()) : 0;
}

}  // namespace

Camera* Camera::Main() {
    return DrawQueue::Get().MainCamera();
}

void Camera::OnAttach() {
    DrawQueue::Get().Add(*this);
}

float Camera::Aspect() const {
    return _aspect.value_or(Screen::Get().Aspect());
}

void Camera::CopyViewFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    _aspect = other._aspect;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetLocalRotation(WorldRotation(&other.Owner()) - WorldRotation(Owner().Parent()));
}

Transform Camera::WorldToScreenTransform() const {
    const Vec2 halfScreen = Vec2(Screen::Get().Size()) * 0.5f;
    const Vec2 halfView = Vec2(Aspect(), 1) * orthographicSize;
    return Transform::From(halfScreen, 0, halfScreen / halfView) *
           Transform::From({}, -WorldRotation(&Owner())) *
           Transform::From(-Vec2(Owner().Position()));
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return {WorldToScreenTransform().Point(world), world.z - Owner().Position().z};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenTransform().InversePoint(screen);
}

}  // namespace engine
