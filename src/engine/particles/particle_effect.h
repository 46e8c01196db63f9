#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// What a particle system emits and how that moves. Lengths are in the units of the system's
/// object, times in seconds of game time, and angles in degrees anticlockwise from the right.
struct ParticleEffect {
    /// Each particle draws its own value from it. `{2}` is always 2.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Burst {
        int count = 0;
        float time = 0;
    };

    std::vector<Burst> bursts;
    /// Particles a second, for `duration`.
    float rate = 0;
    float duration = 0;
    /// Starts again after each `duration`, until it is stopped.
    bool loops = false;
    /// The size of the box around the object in which particles are born.
    Vec2 area{};

    Range lifetime{1};
    Range direction{0, 360};
    Range speed;
    Range size{1};  ///< The width.
    float heightOverWidth = 1;
    Range rotation;
    Range spin;  ///< Degrees a second.
    /// Each particle takes one of these, times the system's start colour.
    std::vector<Color> palette;

    float gravity = 0;  ///< Downwards.
    /// Speed falls to 1/e in 1/`drag` seconds.
    float drag = 0;
    /// The share of its size that a particle has left as it dies.
    float endScale = 1;
    /// The last share of its life, over which it fades out.
    float fadeShare = 0;
};

}  // namespace engine
