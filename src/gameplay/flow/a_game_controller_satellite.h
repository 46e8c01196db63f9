#pragma once

#include "engine/scene/component.h"

namespace Core::Gameplay::Managers {

/// An extension that the `GameController` takes through the start and the reset of every play.
class AGameControllerSatellite : public engine::Component {
public:
    /// As the controller is created.
    virtual void AssignInstance() = 0;
    virtual void UnassignInstance() = 0;
    /// Before a new play.
    virtual void Clear() = 0;
    /// Runs to its end before the play is announced. It runs as the controller's routine, so the
    /// satellite must outlive it.
    virtual engine::Routine Initializing() = 0;
};

}  // namespace Core::Gameplay::Managers
