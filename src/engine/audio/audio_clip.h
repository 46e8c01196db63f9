#pragma once

#include <memory>
#include <string_view>

#include "engine/core/asset.h"
#include "platform/sound.h"

namespace engine {

/// A sound, decoded whole from a WAV file.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes) {
        auto clip = std::make_shared<AudioClip>();
        clip->sound = platform::Sound::FromWav(bytes);
        return clip;
    }

    platform::Sound sound;
};

}  // namespace engine
