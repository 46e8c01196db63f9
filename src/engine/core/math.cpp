/*
 * Moves a value towards its target by one step of a damped spring; the scalar form runs the vector
 * one along x.
 */
#include "engine/core/math.h"

namespace engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division finite for a smoothTime of zero or less.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // The polynomial approximates e^x, so decay is close to e^-x.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 pull = (velocity + omega * change) * deltaTime;

    const Vec3 next = target + (change + pull) * decay;
    // A positive product means the step went past the target: from 0 to 10, a next of 10.5 gives
    // 10 * 0.5 = 5, so it lands on 10 at rest.
    if (next == target || glm::dot(target - current, next - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - omega * pull) * decay;
    return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 alongX{velocity, 0, 0};
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, deltaTime);
    velocity = alongX.x;
    return next.x;
}

}  // namespace engine
