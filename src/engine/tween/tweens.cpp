/*
 * Builds the ready-made animations on two roads that both end in `Progress`, which registers a
 * state with the player and returns a weak handle to it. `Drive` shapes a whole vector from its
 * first value and the eased progress, while `To` blends a single number through a getter and a
 * setter. The functions at the end look tweens up in the player by target or tag and end them.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tween_state.h"

namespace engine::tween {
namespace {

/// One of the three vectors that place an object.
struct Placement {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Placement POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Placement LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Placement LOCAL_SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// Sets the vector to `shape(its first value, progress)`.
template <class Shape>
Tween Drive(SceneObject& object, Placement placement, float seconds, Shape shape) {
    // The object is held by reference, which works because it is also the target: a step checks
    // that the target is alive before it calls this. `start` is filled by the first call and kept
    // for the later ones, hence `mutable`.
    return Progress(object, seconds, [=, &object, start = std::optional<Vec3>()](float t) mutable {
        if (!start) start = (object.*placement.get)();
        (object.*placement.set)(shape(*start, t));
    });
}

Tween DriveTo(SceneObject& object, Placement placement, Vec3 end, float seconds) {
    return Drive(object, placement, seconds,
                 [end](Vec3 start, float t) { return Lerp(start, end, t); });
}

Tween DriveY(SceneObject& object, Placement placement, float end, float seconds) {
    const auto get = [&object, placement] { return (object.*placement.get)().y; };
    // Reads x and z anew at every step, so something else may move them meanwhile. `Drive` would
    // keep writing back the x and z it started from.
    const auto set = [&object, placement](float y) {
        const Vec3 now = (object.*placement.get)();
        (object.*placement.set)({now.x, y, now.z});
    };
    return To(object, get, set, end, seconds);
}

/// The share of a punch's strength at time `t`: 0 at both ends, 1 at the first turn.
float Shake(float t, int swings, float elasticity) {
    // Where each swing ends. With 6 swings and an elasticity of 0.5, the turns 0 to 6 are 0, 1,
    // -0.42, 0.67, -0.25, 0.33 and 0.
    const auto turn = [=](int index) {
        if (index == 0 || index >= swings) return 0.0f;
        const float reach = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? reach : -reach * Clamp01(elasticity);
    };
    // The square root makes the first swing the quickest.
    const float along = std::sqrt(Clamp01(t)) * static_cast<float>(swings);
    // At t = 1 this equals `swings`, and the turns on both sides are 0, so the shake ends exactly
    // at rest.
    const int swing = static_cast<int>(along);
    return Lerp(turn(swing), turn(swing + 1),
                Evaluate(Ease::InOutSine, along - static_cast<float>(swing)));
}

}  // namespace

Tween Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    const auto state = TweenPlayer::Get().Start(target.Id(), seconds);
    // Not too late, since the player skips a tween in the frame that started it.
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Move(SceneObject& object, Vec3 worldEnd, float seconds) {
    return DriveTo(object, POSITION, worldEnd, seconds);
}

Tween MoveY(SceneObject& object, float worldEnd, float seconds) {
    return DriveY(object, POSITION, worldEnd, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 end, float seconds) {
    return DriveTo(object, LOCAL_POSITION, end, seconds);
}

Tween LocalMoveY(SceneObject& object, float end, float seconds) {
    return DriveY(object, LOCAL_POSITION, end, seconds);
}

Tween Scale(SceneObject& object, Vec3 end, float seconds) {
    return DriveTo(object, LOCAL_SCALE, end, seconds);
}

Tween Scale(SceneObject& object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}

Tween Rotate(SceneObject& object, float endDegrees, float seconds) {
    const auto get = [&object] { return object.LocalRotation(); };
    const auto set = [&object](float degrees) { object.SetLocalRotation(degrees); };
    return To(object, get, set, endDegrees, seconds);
}

Tween Jump(SceneObject& object, Vec3 worldEnd, float height, int jumps, float seconds) {
    return Drive(object, POSITION, seconds, [=](Vec3 start, float t) {
        // With 2 jumps, t = 0.25 gives an arc of 0.5, and 4 * 0.5 * 0.5 is 1, the full height. At
        // t = 1 the remainder is 0, so the last jump lands on `worldEnd`.
        const float arc = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.0f);
        return Lerp(start, worldEnd, t) + Vec3(0, 4 * height * arc * (1 - arc), 0);
    });
}

Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float elasticity) {
    // At least 2, since with 1 every turn would be 0 and nothing would move. A vibrato of 10 over
    // 0.5 seconds gives 6.
    const int swings = std::max(2, RoundToInt(static_cast<float>(vibrato) * seconds) + 1);
    const auto shake = [=](Vec3 rest, float t) {
        return rest + strength * Shake(t, swings, elasticity);
    };
    // `Shake` eases each swing itself, and the default `OutQuad` would bend its timing a second
    // time.
    return Drive(object, LOCAL_SCALE, seconds, shake).SetEase(Ease::Linear);
}

void KillAll(const Object& target) {
    // The loop runs over its own list, so a tween started by an `OnKill` callback doesn't disturb
    // it and is left running.
    for (const auto& tween : TweenPlayer::Get().Find(&TweenState::target, target)) {
        tween->Kill();
    }
}

void CompleteAll(const Object& target) {
    for (const auto& tween : TweenPlayer::Get().Find(&TweenState::target, target)) {
        tween->Complete();
    }
}

void KillById(const Object& id) {
    for (const auto& tween : TweenPlayer::Get().Find(&TweenState::id, id)) {
        tween->Kill();
    }
}

}  // namespace engine::tween
