/*
 * Decodes a tiny WAV file held in a string, once whole and once cut at each possible length.
 */
#include "platform/sound.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

/// Two frames of 16-bit stereo at 8000 Hz: (256, 768) and (-512, -512).
constexpr std::string_view STEREO_WAV =
    "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1F\0\0\0\x7D\0\0\x04\0\x10\0"
    "data\x08\0\0\0\0\x01\0\x03\0\xFE\0\xFE"sv;

TEST(Sound, AStereoFileIsMixedDownToOneChannel) {
    const Sound sound = Sound::FromWav(STEREO_WAV);

    EXPECT_EQ(sound.sampleRate, 8000);
    ASSERT_EQ(sound.samples.size(), 2u);
    // The channels are averaged: (256 + 768) / 2 = 512, and (-512 - 512) / 2 = -512. Samples keep
    // the 16-bit scale.
    EXPECT_NEAR(sound.samples[0], 512, 1);
    EXPECT_NEAR(sound.samples[1], -512, 1);
}

TEST(Sound, AFileCutShortAnywhereIsRefused) {
    // Runs from 0 to 51 bytes of the 52. The full length is left out because it is valid.
    for (std::size_t size = 0; size < STEREO_WAV.size(); ++size) {
        EXPECT_THAT([&] { Sound::FromWav(STEREO_WAV.substr(0, size)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("WAV")))
            << size;
    }
}

}  // namespace
}  // namespace platform
