#pragma once

namespace engine {

/// After `Linear` come the ten standard families, each as in, out and in-out.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress after the fraction `t` of the time: exactly 0 at 0 and 1 at 1, and beyond those in
/// between for the back and elastic families.
float Evaluate(Ease ease, float t);

}  // namespace engine
