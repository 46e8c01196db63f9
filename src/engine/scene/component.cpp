#include "engine/scene/component.h"

#include <memory>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) CatchUp();  // Otherwise its turn in the scene's order is still to come.
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) return {};

    std::erase_if(_routines, [](const auto& run) { return !run->IsRunning(); });
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    _routines.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const auto& run : std::exchange(_routines, {})) {
        run->Stop();
    }
}

CancellationToken Component::Lifetime() {
    if (!_lifetime) _lifetime.emplace();
    if (_ended) _lifetime->Cancel();
    return _lifetime->Token();
}

void Component::CatchUp() {
    if (!_owner->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!std::exchange(_created, true)) {
        _creating = true;
        Invoke(&Component::OnCreate);
        _creating = false;
    }

    // Asked only now, since `OnCreate` may have switched off or destroyed the object.
    if (_creating || _running == IsActiveAndEnabled()) return;
    _running = !_running;
    if (_running) {
        World::Get().Enlist(*this);
        const bool outer = std::exchange(_enabling, true);
        Invoke(&Component::OnEnable);
        _enabling = outer;
    } else {
        // Before `OnDisable`, so that no handler made on enable hears what the disable does.
        _untilDisabled.End();
        Invoke(&Component::OnDisable);
    }
}

Subscriptions* Component::RecordFor(Until until) {
    if (_ended) return nullptr;  // Its destruction has begun, and ended what it had.
    if (until == Until::Phase) until = _enabling ? Until::Disabled : Until::Destroyed;
    if (until == Until::Destroyed) return &_untilDestroyed;
    // Made in `OnEnable` after a disable that came since: that disable has ended it already.
    return _enabling && !_running ? nullptr : &_untilDisabled;
}

void Component::Invoke(void (Component::*call)()) {
    log::Guarded([this, call] { (this->*call)(); });
}

void Component::End() {
    if (std::exchange(_ended, true)) return;
    // Before `OnDestroy`, as on disable, so that no handler of its own hears what its
    // destruction, or a later one's, does: the code that its member tasks run as their waits
    // end included, so before the lifetime too.
    _untilDisabled.End();
    _untilDestroyed.End();
    if (_lifetime) _lifetime->Cancel();
    if (_created) Invoke(&Component::OnDestroy);
}

}  // namespace engine
