/*
 * Gathers the system devices into one struct, leaving localUser at its signed-out default.
 */
#include "platform/devices.h"

namespace platform {

Devices OpenSystemDevices() {
    // The initialisers have to follow the order of the struct's members.
    return {
        .audio = OpenSystemAudio(),
        .browser = OpenSystemBrowser(),
        .clipboard = OpenSystemClipboard(),
        .haptics = OpenSystemHaptics(),
        .network = OpenSystemNetwork(),
    };
}

}  // namespace platform
