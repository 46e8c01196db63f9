/*
 * Keeps the running tweens in the order they were started, advances those outside sequences by
 * scaled or unscaled time, and sweeps out the ended ones once all have had their turn. Lookups
 * hand out shared pointers in a list of their own, so a caller can end tweens while their
 * callbacks start more.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/tween/tween_state.h"

namespace engine {

std::shared_ptr<TweenState> TweenPlayer::Start(Identity target, float duration) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = std::max(0.0f, duration);
    tween->startedInFrame = Clock::Get().Frame();
    return _tweens.emplace_back(std::move(tween));
}

void TweenPlayer::Step() {
    const Clock& clock = Clock::Get();
    // By index, since callbacks append. Nothing is removed, and so freed, before all have run.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // This refers to the state and not to its slot in the list, so it holds when a callback
        // starts a tween and the list reallocates.
        TweenState& tween = *_tweens[i];
        if (tween.nested || tween.startedInFrame == clock.Frame()) continue;
        tween.Advance(tween.unscaled ? clock.UnscaledDelta() : clock.Delta());
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

TweenPlayer::Tweens TweenPlayer::Find(Identity TweenState::*field, const Object& object) const {
    Tweens found;
    for (const auto& tween : _tweens) {
        if (!tween->nested && (*tween).*field == object.Id()) found.push_back(tween);
    }
    return found;
}

}  // namespace engine
