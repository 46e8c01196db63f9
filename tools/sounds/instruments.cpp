#include "sounds/instruments.h"

#include <algorithm>

namespace sounds {

const Instrument* FindInstrument(std::string_view name) {
    // Upper partials die first, as they do in anything that is struck.
    static const std::vector<Instrument> INSTRUMENTS = {
        // A bar is tuned to ring two octaves up as well; the noise is the mallet.
        {.name = "marimba",
         .partials = {{1, 1, 0.11}, {4, 0.28, 0.035}, {10, 0.04, 0.012}, {2, 0.08, 0.008, 1}}},
        // Two partials a few hertz apart beat against each other, which makes the shimmer.
        {.name = "bell",
         .attack = 0.005,
         .partials = {{1, 1, 0.17}, {1.003, 0.25, 0.17}, {2, 0.25, 0.1}, {3, 0.08, 0.05}}},
        {.name = "coin",
         .attack = 0.003,
         .partials = {{1, 1, 0.06}, {2, 0.3, 0.04}, {3, 0.15, 0.025}, {5.4, 0.08, 0.012}}},
        {.name = "glass",
         .attack = 0.003,
         .partials = {{1, 1, 0.035}, {2.32, 0.4, 0.02}, {4.25, 0.15, 0.01}}},
        {.name = "wood",
         .attack = 0.003,
         .partials = {{1, 1, 0.022}, {2.57, 0.45, 0.011}, {4.6, 0.2, 0.006}, {3, 0.3, 0.006, 1}}},
        // A bubble's pitch rises as it nears the surface.
        {.name = "drop",
         .attack = 0.006,
         .bend = -9,
         .bendTime = 0.014,
         .partials = {{1, 1, 0.04}, {2, 0.08, 0.02}}},
        {.name = "blip", .bend = -5, .bendTime = 0.006, .partials = {{1, 1, 0.02}, {2, 0.2, 0.01}}},
        {.name = "pop",
         .attack = 0.003,
         .bend = 12,
         .bendTime = 0.008,
         .partials = {{1, 1, 0.025}, {3, 0.4, 0.012, 1}}},
        {.name = "horn",
         .attack = 0.02,
         .hold = 0.07,
         .bend = -2,
         .partials = {{1, 1, 0.03}, {2, 0.6, 0.026}, {3, 0.4, 0.022}, {4, 0.15, 0.018}}},
        {.name = "spring",
         .attack = 0.01,
         .hold = 0.06,
         .bend = -12,
         .bendTime = 0.045,
         .partials = {{1, 1, 0.04}, {2, 0.3, 0.03}}},
        {.name = "crack", .attack = 0.003, .partials = {{1, 1, 0.014, 0.7}}},
        {.name = "swish",
         .attack = 0.07,
         .hold = 0.05,
         .bend = -14,
         .bendTime = 0.08,
         .partials = {{1, 1, 0.05, 0.4}}},
        {.name = "crowd", .attack = 0.12, .hold = 0.4, .partials = {{1, 1, 0.16, 1.2}}},
    };
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    return found == INSTRUMENTS.end() ? nullptr : &*found;
}

}  // namespace sounds
