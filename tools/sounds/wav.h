#pragma once

#include <span>
#include <string>

namespace sounds {

/// The content of a 16-bit mono WAV file, from samples between -1 and 1.
std::string EncodeWav(std::span<const double> samples, int sampleRate);

}  // namespace sounds
