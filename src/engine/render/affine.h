#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {

/// A mapping of the plane: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    /// Anticlockwise.
    static Affine Rotation(float degrees) {
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const Vec2 right{std::cos(radians), std::sin(radians)};
        return {right, {-right.y, right.x}};
    }

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
