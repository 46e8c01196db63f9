/*
 * Keeps inactive splash objects in a queue so that a splash can reuse one instead of building it.
 * `Play` takes from the front, or builds when none is left, and `ReturnToPool` appends to the
 * back.
 */
#include "gameplay/board/game_particle_pooler.h"

#include "engine/particles/particle_system.h"

namespace Gameplay::Pooling {

using engine::Ref;
using engine::SceneObject;

void GameParticlePooler::Init() {
    MonoSingleton::Init();
    for (int i = 0; CanCreate() && i < _poolInitialSize; ++i) {
        _particlePool.emplace_back(CreatePooledParticle());
    }
}

Ref<SceneObject> GameParticlePooler::Play(engine::Vec3 position, engine::Color color) {
    if (!CanCreate()) return nullptr;

    Ref<SceneObject> particle;
    // An entry whose object is gone reads as null and is dropped on the way to a live one.
    while (!particle && !_particlePool.empty()) {
        particle = _particlePool.front();
        _particlePool.pop_front();
    }
    if (!particle) particle = CreatePooledParticle();

    particle->SetParent(*tfPoolRoot);
    particle->SetPosition(position);
    // Place and colour are set while the object is inactive, so it does not appear with those of
    // its last use.
    SetParticleColor(*particle, color);
    particle->SetActive(true);
    return particle;
}

// Return each splash once per use: a second entry would hand the same object to two callers.
void GameParticlePooler::ReturnToPool(Ref<SceneObject> particle) {
    if (!particle) return;
    if (tfPoolRoot) particle->SetParent(*tfPoolRoot);
    particle->SetActive(false);
    _particlePool.push_back(particle);
}

SceneObject& GameParticlePooler::CreatePooledParticle() const {
    SceneObject& particle = _particlePrefab->Instantiate(*tfPoolRoot);
    particle.SetActive(false);
    return particle;
}

void GameParticlePooler::SetParticleColor(const SceneObject& particle, engine::Color color) {
    if (auto* system = particle.Get<engine::ParticleSystem>()) system->startColor = color;
}

}  // namespace Gameplay::Pooling
