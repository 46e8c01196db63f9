#pragma once

#include <memory>

#include "platform/audio_output.h"
#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/haptics.h"
#include "platform/local_user.h"
#include "platform/network.h"

namespace platform {

/// The devices that tests stand in for. None of them may be null.
struct Devices {
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Network> network;
    LocalUser localUser;
};

/// The real ones. It returns at once and never fails: a device that is missing does nothing.
Devices OpenSystemDevices();

}  // namespace platform
