#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

/// The ways to start a `Tween`. All but `FromTo` go from the value found at their first step, which
/// for one in a sequence is what the earlier steps left. Lengths are in seconds.
namespace engine::tween {

/// The most general form: `apply` gets the eased progress, from 0 to 1.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);

/// Any value that can be blended. Integers are rounded to the nearest.
template <class T, std::invocable Getter, std::invocable<T> Setter>
Tween To(const Object& target, Getter get, Setter set, T end, float seconds) {
    return Progress(target, seconds, [=, start = std::optional<T>()](float t) mutable {
        if (!start) start = get();
        if constexpr (std::is_integral_v<T>) {
            const double blend = std::lerp(static_cast<double>(*start), end, t);
            set(t == 1 ? end : SaturatingCast<T>(std::nearbyint(blend)));
        } else {
            set(Lerp(*start, end, t));
        }
    });
}

template <class T, std::invocable<T> Setter>
Tween FromTo(const Object& target, T start, T end, float seconds, Setter set) {
    const auto get = [start] { return start; };
    return To(target, get, std::move(set), end, seconds);
}

/// The colour of an image, a label or a sprite.
template <class Target>
Tween Tint(Target& target, Color end, float seconds) {
    const auto get = [&target] { return target.GetColor(); };
    const auto set = [&target](Color color) { target.SetColor(color); };
    return To(target, get, set, end, seconds);
}

/// The alpha of a canvas group, or the opacity of anything with a colour.
template <class Target>
Tween Fade(Target& target, float end, float seconds) {
    if constexpr (requires { target.Alpha(); }) {
        const auto get = [&target] { return target.Alpha(); };
        const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
        return To(target, get, set, end, seconds);
    } else {
        const auto get = [&target] { return target.GetColor().a; };
        const auto set = [&target](float alpha) {
            target.SetColor(target.GetColor().WithAlpha(alpha));
        };
        return To(target, get, set, end, seconds);
    }
}

Tween Move(SceneObject& object, Vec3 worldEnd, float seconds);
Tween MoveY(SceneObject& object, float worldEnd, float seconds);
Tween LocalMove(SceneObject& object, Vec3 end, float seconds);
Tween LocalMoveY(SceneObject& object, float end, float seconds);
Tween Scale(SceneObject& object, Vec3 end, float seconds);
Tween Scale(SceneObject& object, float end, float seconds);
/// Turns all the way to the angle, so -360 from 0 is a full clockwise turn.
Tween Rotate(SceneObject& object, float endDegrees, float seconds);

/// Moves to a world position in `jumps` arcs, each `height` above the straight way.
Tween Jump(SceneObject& object, Vec3 worldEnd, float height, int jumps, float seconds);

/// Shakes the scale by `strength`, ever less, and leaves it as it was. `vibrato` is the swings a
/// second, and `elasticity`, from 0 to 1, how far they go to the other side.
Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float elasticity);

/// `Tween::Kill` or `Tween::Complete` for every tween of that target.
void KillAll(const Object& target);
void CompleteAll(const Object& target);
void KillById(const Object& id);

}  // namespace engine::tween
