/*
 * Drives a label's text from a linear tween over whole numbers, formatting each value as it comes.
 */
#include "presentation/effects/text_animation_ultis.h"

#include <utility>

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace TextAnimationUltis {

engine::Tween TMPAnimationFromTo(engine::Label& label, std::int64_t start, std::int64_t end,
                                 float duration, std::string format,
                                 std::function<void()> onComplete) {
    // The tween calls this after the function has returned, so the closure owns the format. The
    // label is only referred to and must still exist at each write.
    const auto write = [&label, format = std::move(format)](std::int64_t value) {
        // The pattern is known only at run time, so a malformed one throws here instead of failing
        // to compile. "+{0}" with 7 gives "+7".
        label.SetText(fmt::format(fmt::runtime(format), value));
    };
    return engine::tween::FromTo(label, start, end, duration, write)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

engine::Tween TMPAnimationFromToV2(engine::Label& label, std::int64_t start, std::int64_t end,
                                   float duration, std::string format,
                                   std::function<void()> onComplete) {
    return TMPAnimationFromTo(label, start, end, duration, std::move(format),
                              std::move(onComplete));
}

}  // namespace TextAnimationUltis
