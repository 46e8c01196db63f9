#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/routine.h"

namespace engine {

class SceneObject;

/// The calls that come again and again, each at its own point of the frame.
enum class FrameCall { PhysicsStep, Update, AfterUpdate };
constexpr std::size_t FRAME_CALL_COUNT = 3;

/// A piece of behaviour on a `SceneObject`, which owns it and ends it.
///
/// Its life: `OnCreate` when its object is first active, `OnEnable` right after, `OnStart` before
/// its first per-frame call, `OnDisable` and `OnEnable` as it or its object is switched, and
/// `OnDestroy` if it was ever created. What one of these throws is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Not yet known inside the constructor.
    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active with all its parents.
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. On an inactive object it does not run at all.
    /// Disabling the component does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Cancelled when the component is destroyed.
    CancellationToken Lifetime();

protected:
    /// Inside `SceneObject::Add`, active or not: the place to add components that this one needs.
    virtual void OnAttach() {}
    /// The object has a new parent, active or not.
    virtual void OnParentChanged() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application is ending; nothing has been torn down yet.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    using FrameCalls = std::array<bool, FRAME_CALL_COUNT>;

    /// Which per-frame calls T overrides. `&T::OnUpdate` is a member of `Component` only when
    /// nothing in between declares it.
    template <class T>
    static constexpr FrameCalls OverriddenBy() {
        using Inherited = void (Component::*)();
        const bool physicsStep = requires(Inherited call) {
            call = &T::OnPhysicsStep;
        };
        const bool update = requires(Inherited call) {
            call = &T::OnUpdate;
        };
        const bool afterUpdate = requires(Inherited call) {
            call = &T::OnAfterUpdate;
        };
        return {!physicsStep, !update, !afterUpdate};
    }

    /// Makes whichever life-cycle calls are owed after the component or its object was switched.
    void CatchUp();
    void Invoke(void (Component::*call)());
    void End();

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;  ///< Inside `OnCreate`.
    bool _running = false;   ///< Between `OnEnable` and `OnDisable`.
    bool _started = false;
    bool _ended = false;
    FrameCalls _overrides{};
    FrameCalls _listed{};  ///< Which of the world's lists hold it.
    std::vector<std::shared_ptr<RoutineRun>> _routines;
    std::optional<CancellationSource> _lifetime;
};

}  // namespace engine
