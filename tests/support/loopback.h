#pragma once

#include <utility>

#include "engine/core/devices.h"

namespace support {

/// Gives the running engine the loopback device in place of its audio output. Call it before the
/// first sound: a source stays with the output that made it.
inline platform::LoopbackAudio& ListenToEngine() {
    auto loopback = platform::LoopbackAudio::Open();
    platform::LoopbackAudio& audio = *loopback;
    engine::Devices::Get().audio = std::move(loopback);
    return audio;
}

}  // namespace support
