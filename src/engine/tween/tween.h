#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running animation; `tweens.h` starts them. The default handle, like that of a
/// tween that is over, is inactive and ignores every call.
///
/// A tween takes its first step in the frame after the one that started it, so its settings can be
/// chained on. It ends silently, with no callback, when its target is destroyed. That is settled
/// as it ends: one that completes while its target lives is a completion, whatever its callbacks
/// then do to the target, so an `OnComplete` that destroys it, at once or not, is followed by
/// `OnKill`, and `Finished` completes. Any of its callbacks may kill or start any tween.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `ENDLESS`. Not for a sequence.
    Tween SetLoops(int count, LoopType type) const;
    /// Runs on unscaled time.
    Tween SetUnscaled() const;
    /// A tag for `tween::KillById`.
    Tween SetId(const Object& id) const;

    /// After every step, the last included.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// When the tween is killed, and also after its completion.
    Tween OnKill(std::function<void()> callback) const;

    bool IsActive() const;
    /// How much of the present pass has gone by, from 0 to 1, before easing.
    float ElapsedFraction() const;

    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to its end and completes. An endless tween has none, and is killed.
    void Complete() const;

    /// Ends with the tween, and throws `Cancelled` if that was not by completing. Cancelling the
    /// token kills the tween.
    Task<> Finished(const CancellationToken& token = {}) const;

protected:
    /// Null unless the tween is active.
    std::shared_ptr<TweenState> State() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one timeline. A tween that is put into it follows the sequence's
/// time from then on, and is out of the reach of `tween::KillAll` and `tween::KillById`.
///
/// Its callbacks, and those of its steps, may add steps to it while it plays: each plays in its
/// turn, one whose time has come already in the next frame, and the sequence ends after the last.
/// What is added while `Complete` runs is killed with it.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    /// Begins when everything so far has ended.
    Sequence& Append(const Tween& tween);
    /// Begins together with what was appended last.
    Sequence& Join(const Tween& tween);
    /// Begins at the given time.
    Sequence& Insert(float at, const Tween& tween);

    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    /// A tween of no length whose completion is the callback.
    Tween Call(std::function<void()> callback) const;

    Identity _target;
    float _length = 0;
    float _lastAppendedAt = 0;
};

}  // namespace engine
