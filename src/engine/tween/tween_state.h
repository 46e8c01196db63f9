#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` handle refers to. The `TweenPlayer` owns it, or the sequence that it is in.
struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    Identity target;
    Identity id;
    std::int64_t startedInFrame = 0;
    float duration = 0;  ///< Of one pass.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool nested = false;

    std::function<void(float)> apply;  ///< Takes the eased progress.
    std::vector<Step> steps;           ///< A sequence's contents, by time.
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsActive() const { return _active; }
    float Fraction() const { return _fraction; }
    float Length() const { return delay + duration * static_cast<float>(loops); }

    void Advance(float seconds) { AdvanceTo(_elapsed + seconds); }
    void Kill() { End(false); }
    void Complete();
    Task<> Finished(const CancellationToken& token);

private:
    struct Waiter {
        CompletionSource<> outcome;
        Ticket cancellation;
    };

    void AdvanceTo(double elapsed);
    float FractionAt(double played, bool over) const;
    void Show(double played);
    void End(bool completed);

    bool _active = true;
    bool _completing = false;
    double _elapsed = 0;
    float _fraction = 0;
    std::vector<Waiter> _waiters;
};

}  // namespace engine
