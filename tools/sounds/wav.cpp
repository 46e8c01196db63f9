/*
 * Builds a WAV file in memory as nested chunks, each a tag, a four-byte size and its content, with
 * all numbers written by LittleEndian.
 */
#include "sounds/wav.h"

#include <cmath>
#include <cstdint>

namespace sounds {
namespace {

constexpr int PCM = 1;
constexpr int CHANNELS = 1;
constexpr int SAMPLE_BITS = 16;
constexpr int SAMPLE_BYTES = SAMPLE_BITS / 8;

// Lowest byte first: 44100 in 4 bytes becomes 44 AC 00 00 in hexadecimal.
std::string LittleEndian(std::int64_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

// The size leaves out the tag and the size field themselves.
std::string Chunk(const std::string& tag, const std::string& content) {
    return tag + LittleEndian(std::ssize(content), 4) + content;
}

}  // namespace

std::string EncodeWav(std::span<const double> samples, int sampleRate) {
    constexpr std::int64_t FRAME_BYTES = std::int64_t{CHANNELS} * SAMPLE_BYTES;
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(CHANNELS, 2) +
                               LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * FRAME_BYTES, 4) +
                               LittleEndian(FRAME_BYTES, 2) + LittleEndian(SAMPLE_BITS, 2);
    std::string data;
    for (const double sample : samples) {
        // Scales 1 to 32767 and -1 to -32767. Nothing is clamped, so callers must keep to that
        // range.
        data += LittleEndian(std::lround(sample * INT16_MAX), SAMPLE_BYTES);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace sounds
