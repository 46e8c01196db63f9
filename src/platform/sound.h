#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// One channel of decoded samples.
struct Sound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    /// Decodes the content of a WAV file, mixing its channels down to one. Throws with the reason
    /// when it is broken, cut short or holds no samples.
    static Sound FromWav(std::string_view bytes);
};

}  // namespace platform
