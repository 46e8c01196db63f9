#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Unlike the other types here, a vector is not zeroed unless it is initialised: write `Vec3 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

/// An upright rectangle. Both axes point up and to the right, on the screen as in the world.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an ease may overshoot. Exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

/// Equal but for the rounding of a few float operations.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8 * std::numeric_limits<float>::denorm_min());
}

/// Truncates towards zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::signed_integral Int>
Int SaturatingCast(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// The nearest integer; a half goes to the even neighbour.
inline int RoundToInt(double value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

inline int SaturatingAdd(int a, int b) {
    return SaturatingCast<int>(static_cast<double>(a) + b);
}

inline int SaturatingSubtract(int a, int b) {
    return SaturatingCast<int>(static_cast<double>(a) - b);
}

/// Moves `current` towards `target` like a critically damped spring, never past it. `velocity`
/// carries the spring's state from one frame to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
