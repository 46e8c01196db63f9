#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Reports the bare course of a press. It may share its object with a button.
class PointerTrigger : public PointerTarget {
public:
    Event<> onDown;
    /// Wherever the finger is by then.
    Event<> onUp;
    Event<> onExit;

protected:
    void OnPress() override { onDown.Raise(); }
    void OnExit() override { onExit.Raise(); }
    void OnRelease(bool /*clicked*/) override { onUp.Raise(); }
};

}  // namespace engine
