#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {

/// A mapping of the plane: where its two unit axes and its origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 along = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
        return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Direction(local); }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// False at a scale of 0, where every point lands on one line and there is no way back.
    bool IsInvertible() const { return std::isnormal(Determinant()); }

    /// The local point that maps to `point`; the local origin when there is no way back.
    Vec2 InversePoint(Vec2 point) const {
        if (!IsInvertible()) return {};
        const Vec2 d = point - origin;
        return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / Determinant();
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    bool operator==(const Transform&) const = default;
};

}  // namespace engine
