#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/tween.h"

namespace engine {
class Label;
}

namespace TextAnimationUltis {

/// Counts at an even pace, writing each number into the label in place of the format's "{0}".
engine::Tween TMPAnimationFromTo(engine::Label& label, std::int64_t start, std::int64_t end,
                                 float duration, std::string format,
                                 std::function<void()> onComplete = nullptr);

/// The same.
engine::Tween TMPAnimationFromToV2(engine::Label& label, std::int64_t start, std::int64_t end,
                                   float duration, std::string format,
                                   std::function<void()> onComplete = nullptr);

}  // namespace TextAnimationUltis
