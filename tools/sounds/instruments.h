#pragma once

#include <string_view>
#include <vector>

namespace sounds {

/// One ingredient of a note, which dies away exponentially.
struct Partial {
    double ratio = 1;  ///< Its frequency over the note's.
    double gain = 1;
    double decay = 0.1;  ///< Seconds to fall to 1/e.
    double width = 0;    ///< 0 for a sine; else a band of noise, this share of its frequency wide.
};

struct Instrument {
    std::string_view name;
    double attack = 0.004;  ///< Seconds to swell from silence.
    double hold = 0;        ///< Seconds before the partials begin to decay.
    double bend = 0;        ///< A note starts this many semitones off, and slides home.
    double bendTime = 0.02;
    std::vector<Partial> partials;
};

/// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace sounds
