#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/mono_singleton.h"
#include "presentation/effects/unit_particle_item.h"

namespace Game::Scripts::VFX {

/// Hands out the items that fly icons across the interface, from a pool that grows on demand.
class GameFxManager : public MonoSingleton<GameFxManager> {
public:
    /// Of an object with a `UnitParticleItem`.
    engine::TemplatePtr unitVFxParticleItemPrefab;
    /// Made below the manager if it is not set.
    engine::Ref<engine::SceneObject> vfxParent;
    int initialPoolSize = 5;
    int maxPoolSize = 1000;  ///< The most items that may be out at once.

    /// An item prepared as by `UnitParticleItem::SetupVFX`, for the caller to start. The completion
    /// runs when its flight ends, or at once if no item can be had, so nobody waits in vain.
    engine::Ref<UnitParticleItem> ShowUnitVFXParticle(
        engine::Vec3 sourceScrPos, engine::Vec3 targetScrPos, const engine::SpritePtr& iconSpr,
        engine::Color trailColor, bool vanish, const std::function<void()>& onCompleteAnimation);
    /// Stops and takes back every item that is out, without running its completion.
    void CleanupAllVfx();

    /// There is no such text: it shows nothing, and does not call back.
    void ShowTextEndGame(bool /*isWin*/, const std::function<void()>& /*onComplete*/) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Adds an item to the idle ones. False if it can't.
    bool MakeItem();
    engine::Ref<UnitParticleItem> TakeItem();
    void ReturnVfxParticleItemToPool(engine::Ref<UnitParticleItem> item);

    std::deque<engine::Ref<UnitParticleItem>> vfxParticlePool;
    std::vector<engine::Ref<UnitParticleItem>> activeVfxParticleItems;
};

}  // namespace Game::Scripts::VFX
