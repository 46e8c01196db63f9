#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/log/log.h"

namespace engine {

void TweenState::AdvanceTo(double elapsed) {
    if (!target.IsAlive()) Kill();
    if (!_active) return;

    _elapsed = elapsed;
    const double played = elapsed - delay;
    if (played < -Clock::TOLERANCE) return;

    const bool over = loops >= 0 && elapsed >= Length() - Clock::TOLERANCE;
    _fraction = FractionAt(played, over);
    // At the end, far enough past it that no step of a sequence is left a rounding error short.
    const std::size_t stepCount = steps.size();
    Show(over ? played + 1 : played);

    if (_active && onUpdate && target.IsAlive()) log::Guarded(onUpdate);
    // A step that a callback added plays in a later frame, so the sequence waits for it, unless it
    // is being completed: then the step is killed with it.
    if (over && (steps.size() == stepCount || _completing)) End(true);
}

float TweenState::FractionAt(double played, bool over) const {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (over) return yoyo && loops % 2 == 0 ? 0 : 1;
    if (duration <= 0) return 1;

    const double passes = std::max(0.0, played) / duration;
    const auto fraction = static_cast<float>(std::fmod(passes, 1));
    return yoyo && std::fmod(passes, 2) >= 1 ? 1 - fraction : fraction;
}

void TweenState::Show(double played) {
    try {
        if (apply) apply(Evaluate(ease, _fraction));
    } catch (...) {
        // It would only fail again in every frame to come.
        log::Exception(std::current_exception());
        Kill();
    }
    // Over those that stood as it began, since a callback may add steps.
    const std::vector<Step> playing = steps;
    for (const Step& step : playing) {
        if (!target.IsAlive()) Kill();
        step.tween->AdvanceTo(played - step.at);
    }
}

void TweenState::Complete() {
    if (loops < 0) {
        Kill();
    } else if (!std::exchange(_completing, true)) {
        AdvanceTo(Length());
    }
}

void TweenState::End(bool completed) {
    if (!std::exchange(_active, false)) return;
    // Settled as it ends: a callback that destroys the target, at once or not, changes nothing.
    const bool heard = target.IsAlive();

    for (const Step& step : steps) {
        if (!heard) step.tween->target = target;  // As silently as the sequence.
        step.tween->Kill();
    }
    if (completed && onComplete && heard) log::Guarded(onComplete);
    if (onKill && heard) log::Guarded(onKill);

    for (Waiter& waiter : std::exchange(_waiters, {})) {
        if (completed && heard) {
            waiter.outcome.Complete();
        } else {
            waiter.outcome.Cancel();
        }
    }
}

Task<> TweenState::Finished(const CancellationToken& token) {
    CompletionSource<> outcome;
    // The tween may be ending already: its own callbacks can cancel the token.
    auto cancel = [this, outcome]() mutable {
        Kill();
        outcome.Cancel();
    };
    _waiters.push_back({outcome, token.OnCancel(cancel)});
    if (token.IsCancelled()) cancel();
    return outcome.GetTask();
}

}  // namespace engine
