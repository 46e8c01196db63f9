#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/routine.h"

namespace engine {

class SceneObject;

/// The calls that come again and again, each at its own point of the frame.
enum class FrameCall { PhysicsStep, Update, AfterUpdate };
constexpr std::size_t FRAME_CALL_COUNT = 3;

/// When a subscription made by `Component::Listen` ends.
enum class Until {
    Phase,     ///< Made inside `OnEnable`: at the next disable. Made anywhere else: at destruction.
    Disabled,  ///< At the next disable, or at destruction if that comes first.
    Destroyed,
};

/// How a component listens to an event: `Listen(this, event, &Self::Handle, {.turn =
/// Turn::Early})`.
struct ListenTerms {
    Turn turn = Turn::Normal;
    Until until = Until::Phase;
};

/// A piece of behaviour on a `SceneObject`, which owns it and ends it.
///
/// Its life: `OnCreate` when its object is first active, `OnEnable` right after, `OnStart` before
/// its first per-frame call, `OnDisable` and `OnEnable` as it or its object is switched, and
/// `OnDestroy` if it was ever created. What one of these throws is logged, and the frame goes on.
///
/// Any hook may destroy its object at once, add components or children to it, or move it. The walk
/// that made the call goes on over the components that stood when it began and still stand at
/// their turn: what a hook destroys hears nothing more, and what it adds is not visited.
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

    /// Subscribes `self->method` to `event`, where `self` is `this` as the caller's own class:
    /// `Listen(this, event, &Self::Handle)`. A method of a class that is not the caller's, nor
    /// one that it derives from, does not compile. The component keeps the record, and the
    /// subscription ends by itself, as `terms.until` says: by default, one made in `OnEnable` ends
    /// as the component is disabled, just before `OnDisable`, and any other (a scene builder's, one
    /// made in `OnCreate` or later) lasts until the component's destruction begins, just before
    /// `OnDestroy`. A handler is subscribed once however often it is listened for, and
    /// `event.Remove` still ends it early.
    template <std::derived_from<Component> Self, class... Args, Method M>
    requires std::derived_from<Self, typename MethodClass<M>::Type>
    void Listen(Self* self, Event<Args...>& event, M method, ListenTerms terms = {}) {
        if (self != this) throw std::logic_error("a component listens for itself only");
        if (Subscriptions* record = RecordFor(terms.until)) {
            record->Add(event, self, method, terms.turn);
        }
    }

    /// As above, for a function. It is the same handler as any other made by the same function
    /// object, written at the same place.
    template <class... Args, std::invocable<Args...> Function>
    void Listen(Event<Args...>& event, Function function, ListenTerms terms = {}) {
        if (Subscriptions* record = RecordFor(terms.until)) {
            record->Add(event, this, std::move(function), terms.turn);
        }
    }

protected:
    /// Inside `SceneObject::Add`, active or not: the place to add components that this one needs.
    virtual void OnAttach() {}
    /// The object has a new parent, active or not.
    virtual void OnParentChanged() {}
    /// The object, or one above it, has moved, turned, been scaled or been made the last of its
    /// siblings, or the object has been put on another layer, active or not.
    virtual void OnPlacementChanged() {}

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
    /// Where a subscription made now is recorded, or null if it would have ended already.
    Subscriptions* RecordFor(Until until);

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;  ///< Inside `OnCreate`.
    bool _enabling = false;  ///< Inside `OnEnable`.
    bool _running = false;   ///< Between `OnEnable` and `OnDisable`.
    bool _started = false;
    bool _ended = false;
    FrameCalls _overrides{};
    FrameCalls _listed{};  ///< Which of the world's lists hold it.
    std::vector<std::shared_ptr<RoutineRun>> _routines;
    std::optional<CancellationSource> _lifetime;
    /// What `Listen` subscribed. Both end as the component's destruction begins, just before
    /// `OnDestroy`.
    Subscriptions _untilDisabled;
    Subscriptions _untilDestroyed;
};

}  // namespace engine
