#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "foundation/mono_singleton.h"

namespace Gameplay::Pooling {

/// Hands out splashes and takes them back. It grows to the most that were ever shown at once.
class GameParticlePooler : public MonoSingleton<GameParticlePooler> {
public:
    /// A particle system with an `AutoReturnParticle`.
    engine::TemplatePtr _particlePrefab;
    engine::Ref<engine::SceneObject> tfPoolRoot;
    int _poolInitialSize = 15;

    void Init() override;

    /// Shows a splash. A pool with no template, such as a stand-by one, shows and returns none.
    engine::Ref<engine::SceneObject> Play(engine::Vec3 position, engine::Color color);
    void ReturnToPool(engine::Ref<engine::SceneObject> particle);

private:
    bool CanCreate() const { return _particlePrefab && tfPoolRoot; }
    engine::SceneObject& CreatePooledParticle() const;
    static void SetParticleColor(const engine::SceneObject& particle, engine::Color color);

    std::deque<engine::Ref<engine::SceneObject>> _particlePool;
};

}  // namespace Gameplay::Pooling
