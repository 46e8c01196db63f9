#pragma once

#include <utility>

#include "engine/events/event.h"
#include "engine/ui/control.h"

namespace engine {

/// A switch that a click flips. Showing its state is left to whoever hears of it.
class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on) {
        if (std::exchange(_on, on) != on) onValueChanged.Raise(on);
    }
    void SetOnSilently(bool on) { _on = on; }

protected:
    void OnClick() override { SetOn(!_on); }

private:
    bool _on = false;
};

}  // namespace engine
