/*
 * Renders a recipe into one normalised channel of samples. Synthesise adds every partial of every
 * note into a shared mix, then trims and fades the tail, and only then measures loudness and peak
 * to choose a single gain for the whole clip. One random generator, started from its default seed,
 * runs through all the partials, so their order affects the noise but repeated runs agree.
 */
#include "sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

/// The ear judges a short sound by about its loudest tenth of a second.
constexpr double LOUDNESS_WINDOW = 0.1;
constexpr double LOUDNESS_DB = -19;
/// Leaves room for the clips that play together.
constexpr double CEILING_DB = -4;
/// The tail is cut where it has fallen this far below the peak.
constexpr double TAIL_DB = -46;
constexpr double FADE_OUT = 0.03;
/// A partial above this is left out, well before it would alias.
constexpr double HIGHEST_HERTZ = 14000;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// From 0 to 1, with no corner at either end to be heard as a click.
double Swell(double progress) {
    return progress < 1 ? (1 - std::cos(pi * progress)) / 2 : 1;
}

/// White noise through two state-variable band-pass filters, about as strong as a sine.
class NoiseBand {
public:
    NoiseBand(double width, std::minstd_rand& random) : _width(width), _random(random) {}

    // The tangent places the filter's centre exactly on hertz at this sample rate, and it is
    // worked out per sample because the pitch may be gliding. Each stage feeds the next, and
    // multiplying by the width keeps the gain at the centre at 1. A narrower band lets less noise
    // through, which the final square root makes up for. The width must be above 0, as it is also
    // a divisor.
    double Next(double hertz) {
        const double tuning = std::tan(pi * hertz / SAMPLE_RATE);
        double value = 2 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        for (Stage& stage : _stages) {
            const double band =
                (stage.band + tuning * (value - stage.low)) / (1 + tuning * (tuning + _width));
            stage.low += 2 * tuning * band;
            stage.band = 2 * band - stage.band;
            value = band * _width;
        }
        return value * std::sqrt(SAMPLE_RATE / (hertz * _width));
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;
    };

    double _width;
    std::minstd_rand& _random;
    Stage _stages[2];
};

void AddPartial(const Note& note, const Partial& partial, std::minstd_rand& random, Samples& mix) {
    const Instrument& instrument = *note.instrument;
    const double hertz = note.hertz * partial.ratio;
    // The bend is in semitones and dies away towards hertz, so an upward bend is highest at its
    // start: 12 begins an octave up. A downward bend never exceeds hertz itself.
    if (hertz * std::exp2(std::max(instrument.bend, 0.0) / 12) > HIGHEST_HERTZ) return;

    const std::size_t first = SampleCount(note.start);
    const std::size_t count = SampleCount(instrument.hold + 11 * partial.decay);  // To -96 dB.
    // Only ever grows the mix, filling with zeros, so notes may overlap and come in any order.
    mix.resize(std::max(mix.size(), first + count));
    NoiseBand noise(partial.width, random);
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        const double bent =
            hertz * std::exp2(instrument.bend * std::exp(-time / instrument.bendTime) / 12);
        const double envelope = Swell(time / instrument.attack) *
                                std::exp(-std::max(time - instrument.hold, 0.0) / partial.decay);
        const double wave = partial.width > 0 ? noise.Next(bent) : std::sin(phase);
        mix[first + index] += note.gain * partial.gain * envelope * wave;
        // Summing the phase step by step keeps the wave continuous while the frequency glides; a
        // sine of time * bent would jump ahead or lag.
        phase += 2 * pi * bent / SAMPLE_RATE;
    }
}

double Peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(LOUDNESS_WINDOW);
    double energy = 0;
    double most = 0;
    // Keeps a running sum of squares over the last 4410 samples, adding the newest and dropping
    // the oldest. A clip shorter than the window is still divided by the full window, so it counts
    // as quieter.
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void TrimTail(Samples& samples) {
    const double floor = Peak(samples) * Amplitude(TAIL_DB);
    // The floor is about 0.005 of the peak, so the loop stops at the loudest sample at the latest.
    while (std::abs(samples.back()) < floor) {
        samples.pop_back();
    }
    const std::size_t fade = std::min(SampleCount(FADE_OUT), samples.size());
    // Counts back from the end, so the last sample is multiplied by Swell(0) and becomes exactly
    // 0.
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples[samples.size() - 1 - fromEnd] *=
            Swell(static_cast<double>(fromEnd) / static_cast<double>(fade));
    }
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    std::minstd_rand random;
    Samples mix;
    for (const Note& note : recipe.notes) {
        for (const Partial& partial : note.instrument->partials) {
            AddPartial(note, partial, random, mix);
        }
    }
    TrimTail(mix);

    // The smaller gain wins, so a clip with sharp peaks stays under the loudness target rather
    // than break the ceiling. With a loudness of 0.2 and a peak of 1, the choice is between 0.56
    // and 0.63, and 0.56 is used.
    const double gain =
        std::min(Amplitude(LOUDNESS_DB) / Loudness(mix), Amplitude(CEILING_DB) / Peak(mix));
    for (double& sample : mix) {
        sample *= gain;
    }
    return mix;
}

}  // namespace sounds
