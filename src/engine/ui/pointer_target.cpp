/*
 * Records which finger holds a target, and marks the canvas only when `IsPressed` flips, not at
 * each move.
 */
#include "engine/ui/pointer_target.h"

namespace engine {

void PointerTarget::DropPress() {
    Hold(std::nullopt, false);
}

void PointerTarget::Hold(std::optional<int> finger, bool isOnIt) {
    const bool wasPressed = IsPressed();
    _finger = finger;
    _fingerIsOnIt = isOnIt;
    if (IsPressed() != wasPressed) MarkItsCanvas(Owner());
}

}  // namespace engine
