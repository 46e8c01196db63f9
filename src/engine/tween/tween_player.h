#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace engine {

struct TweenState;

/// Owns the running tweens and steps them once a frame, in the order in which they were started.
class TweenPlayer : public Service<TweenPlayer> {
public:
    using Tweens = std::vector<std::shared_ptr<TweenState>>;

    std::shared_ptr<TweenState> Start(Identity target, float duration);
    void Step();

    /// The tweens outside sequences whose `target` or `id`, as `field` says, is that object.
    Tweens Find(Identity TweenState::*field, const Object& object) const;

private:
    Tweens _tweens;
};

}  // namespace engine
