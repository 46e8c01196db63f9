#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class ParticleSystem;

/// The frame's particle step. It knows only the systems that have something to do, so one that
/// waits in a pool costs nothing.
class ParticlePlayer : public Service<ParticlePlayer> {
public:
    /// Steps it until it is finished.
    void Add(ParticleSystem& system);
    void Step();

private:
    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Ref<ParticleSystem>> _stepping;  ///< Empty between steps; kept for its storage.
};

}  // namespace engine
