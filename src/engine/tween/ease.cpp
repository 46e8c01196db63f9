/*
 * Computes easing curves from one ease-in formula per family, and derives the out and in-out forms
 * by mirroring and halving it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };

// Four parabolas that meet at 1, each lowest at its `centre`. As 7.5625 is 2.75 squared, the first
// one reaches 1 exactly at 1 / 2.75.
float BounceOut(float t) {
    const auto arc = [t](float centre, float floor) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The family's ease-in curve. The standard in-out curves of back and elastic swing wider.
float EaseIn(Family family, float t, bool halfOfInOut) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: {
            const float overshoot = halfOfInOut ? 1.70158f * 1.525f : 1.70158f;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Elastic: {
            const float period = halfOfInOut ? 0.45f : 0.3f;
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / period);
        }
        case Family::Bounce: break;
    }
    return 1 - BounceOut(1 - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are fixed here because some formulas miss them: Expo gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Depends on `Ease`, `Family` and `Direction` keeping the same order. `InOutCubic` is 9, so
    // the index is 8, the family 8 / 3 = 2 and the direction 8 % 3 = 2.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return EaseIn(family, t, false);
        case Direction::Out: return 1 - EaseIn(family, 1 - t, false);
        case Direction::InOut: break;
    }
    // For Quad, 0.25 gives 0.5 squared, halved to 0.125, and 0.75 gives the mirrored 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
