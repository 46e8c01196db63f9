#pragma once

#include "engine/events/event.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    /// One finger came down on it and was lifted on it, and it was interactable throughout.
    Event<> onClick;

protected:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
