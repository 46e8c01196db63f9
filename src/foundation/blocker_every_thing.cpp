/*
 * Switches the overlay, and records the state even when there is no panel.
 */
#include "foundation/blocker_every_thing.h"

void BlockerEveryThing::Block(bool isOn) {
    if (const auto blocker = Instance()) blocker->ShowBlock(isOn);
}

void BlockerEveryThing::ShowBlock(bool isOn) {
    if (panel) panel->SetActive(isOn);
    isBlocking = isOn;
}
