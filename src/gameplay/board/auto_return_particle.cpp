/*
 * Restarts the object's particle effect each time it is enabled and, once an update finds the
 * effect finished, hands the object back to GameParticlePooler.
 */
#include "gameplay/board/auto_return_particle.h"

#include "engine/particles/particle_system.h"
#include "gameplay/board/game_particle_pooler.h"

namespace Gameplay::Pooling {

void AutoReturnParticle::OnAttach() {
    _particle = Owner().GetOrAdd<engine::ParticleSystem>();
}

void AutoReturnParticle::OnEnable() {
    _particle->StopAndClear();
    _particle->Play();
}

void AutoReturnParticle::OnUpdate() {
    if (_particle->IsFinished()) GameParticlePooler::Instance()->ReturnToPool(Owner());
}

}  // namespace Gameplay::Pooling
