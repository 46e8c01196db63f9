/*
 * Lets callers configure and steer tweens through light handles. A `Tween` refers weakly to its
 * `TweenState` and looks it up through `State()` for each operation, so calls on one that is over
 * do nothing. A `Sequence` is itself a tween, started with a duration of 0, that grows as other
 * tweens are inserted on its timeline.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/tween/tween_player.h"
#include "engine/tween/tween_state.h"

namespace engine {

std::shared_ptr<TweenState> Tween::State() const {
    auto state = _state.lock();
    // Expired and inactive states both come back as null, so callers need a single test.
    return state && state->IsActive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = State()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = State()) {
        if (!state->steps.empty()) throw std::logic_error("a sequence cannot loop");
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto state = State()) state->unscaled = true;
    return *this;
}

Tween Tween::SetId(const Object& id) const {
    if (const auto state = State()) state->id = id.Id();
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (const auto state = State()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = State()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (const auto state = State()) state->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = State();
    // Stricter than `State()`: the target must be alive too.
    return state && state->target.IsAlive();
}

float Tween::ElapsedFraction() const {
    const auto state = State();
    return state ? state->Fraction() : 0;
}

void Tween::Kill() const {
    if (const auto state = State()) state->Kill();
}

void Tween::Complete() const {
    if (const auto state = State()) state->Complete();
}

Task<> Tween::Finished(const CancellationToken& token) const {
    if (const auto state = State()) return state->Finished(token);

    // There is nothing left to wait for, so the task returned has already ended, as cancelled if
    // the token is and as completed otherwise.
    CompletionSource<> over;
    token.IsCancelled() ? over.Cancel() : over.Complete();
    return over.GetTask();
}

Sequence::Sequence(const Object& target)
    : Tween(TweenPlayer::Get().Start(target.Id(), 0)), _target(target.Id()) {}

Sequence& Sequence::Append(const Tween& tween) {
    // Must come before `Insert` moves `_length`, since `Join` starts where this tween does. After
    // appending 2 and then 3 seconds, a joined tween of 1 second starts at 2 and the length stays
    // 5.
    _lastAppendedAt = _length;
    return Insert(_length, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(_lastAppendedAt, tween);
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    const auto state = State();
    const auto step = tween.State();
    if (!state || !step) return *this;
    // A negative loop count means endless, which would leave the sequence without a finite length.
    if (step->loops < 0) throw std::logic_error("a sequence cannot hold an endless tween");

    step->nested = true;
    _length = std::max(_length, at + step->Length());
    // `upper_bound` keeps the steps sorted by time and puts a new one after those with the same
    // time, so equal times stay in the order of insertion.
    state->duration = _length;
    state->steps.insert(std::ranges::upper_bound(state->steps, at, {}, &TweenState::Step::at),
                        {at, step});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A pause is a tween that animates nothing and only takes up time.
    return Append(Tween(TweenPlayer::Get().Start(_target, seconds)));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(Call(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    return Insert(at, Call(std::move(callback)));
}

Tween Sequence::Call(std::function<void()> callback) const {
    // A callback is a tween of duration 0 that runs it on completion, so it is ordered among the
    // steps like the others.
    return Tween(TweenPlayer::Get().Start(_target, 0)).OnComplete(std::move(callback));
}

}  // namespace engine
