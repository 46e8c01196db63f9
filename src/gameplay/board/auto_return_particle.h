#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Gameplay::Pooling {

/// Plays its object's effect afresh whenever it is shown, then gives the object back to the pool.
class AutoReturnParticle : public engine::Component {
protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace Gameplay::Pooling
