#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {

/// Pulls the particles of each system that names it to its own object, while it is active and
/// enabled. The pull is by age, not by force: a particle arrives just as its lifetime ends, however
/// far it has to go and however long the frames are.
class ParticleAttractor : public Component {
public:
    /// The first share of its life, in which a particle flies free.
    float freeShare = 0.3f;
    /// Once for each particle. A handler may stop, clear, deactivate or destroy the system.
    Event<> onArrival;

    /// How much of the way a particle has come after that share of its life.
    float Pull(float life) const {
        const float t = life > freeShare ? (life - freeShare) / (1 - freeShare) : 0;
        return t * t;
    }
};

}  // namespace engine
