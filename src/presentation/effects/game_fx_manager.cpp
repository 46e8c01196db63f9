/*
 * Keeps the flying items in two lists, the idle and those that are out. `ShowUnitVFXParticle`
 * moves an item from the first to the second and gives it a completion that moves it back, resets
 * it and then tells the caller. Until that completion or `CleanupAllVfx` runs, the item counts
 * against the limit.
 */
#include "presentation/effects/game_fx_manager.h"

#include <utility>

namespace Game::Scripts::VFX {

using engine::Ref;
namespace log = engine::log;

void GameFxManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!IsRegistered()) return;

    if (!vfxParent) vfxParent = Owner().AddChild("VFX_Pool_Parent");
    for (int i = 0; i < initialPoolSize; ++i) {
        MakeItem();
    }
}

void GameFxManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    CleanupAllVfx();
}

Ref<UnitParticleItem> GameFxManager::ShowUnitVFXParticle(
    engine::Vec3 sourceScrPos, engine::Vec3 targetScrPos, const engine::SpritePtr& iconSpr,
    engine::Color trailColor, bool vanish, const std::function<void()>& onCompleteAnimation) {
    const Ref<UnitParticleItem> item = TakeItem();
    if (!item) {
        log::Warning(
            "GameFxManager: Could not get pooled VFX particle item. Invoke complete to make sure");
        if (onCompleteAnimation) onCompleteAnimation();
        return nullptr;
    }

    // `this` is good inside: the manager takes every item back before it goes.
    const auto finish = [this, onCompleteAnimation](UnitParticleItem& flown) {
        // The item goes back before the caller hears of it, so a completion that asks for another
        // flight finds its place free.
        ReturnVfxParticleItemToPool(flown);
        if (onCompleteAnimation) onCompleteAnimation();
    };
    return item->SetupVFX(sourceScrPos, targetScrPos, iconSpr, trailColor, vanish, finish);
}

void GameFxManager::CleanupAllVfx() {
    while (!activeVfxParticleItems.empty()) {
        const Ref<UnitParticleItem> item = activeVfxParticleItems.back();
        // Returning an item doesn't stop its motion, so that is done first.
        if (item) item->StopVFX();
        ReturnVfxParticleItemToPool(item);
    }
}

bool GameFxManager::MakeItem() {
    if (!unitVFxParticleItemPrefab) {
        log::Error("GameFxManager: unitVFxItemPrefab is not assigned!");
        return false;
    }
    engine::SceneObject& object = unitVFxParticleItemPrefab->Instantiate(*vfxParent);
    object.SetActive(false);
    vfxParticlePool.emplace_back(object.Get<UnitParticleItem>());
    return true;
}

Ref<UnitParticleItem> GameFxManager::TakeItem() {
    if (vfxParticlePool.empty()) {
        // The limit is looked at only when nothing is idle: with 5 items out and a limit of 1000,
        // the sixth request makes a new one. The comparison respects the sign, so a negative limit
        // refuses instead of turning into a huge number.
        if (std::cmp_greater_equal(activeVfxParticleItems.size(), maxPoolSize)) {
            log::Warning("GameFxManager: Max pool size reached, cannot create more VFX items");
            return nullptr;
        }
        if (!MakeItem()) return nullptr;
    }
    // Items leave at the front and return at the back, so one that has just landed, and may still
    // be waiting for its delayed hide, is reused last.
    activeVfxParticleItems.push_back(vfxParticlePool.front());
    vfxParticlePool.pop_front();
    return activeVfxParticleItems.back();
}

void GameFxManager::ReturnVfxParticleItemToPool(Ref<UnitParticleItem> item) {
    // Comes before the test for an empty reference, because `CleanupAllVfx` loops until the list
    // is empty and would never end if such an entry stayed in it.
    std::erase(activeVfxParticleItems, item);
    if (!item) return;
    item->ResetForPool();
    vfxParticlePool.push_back(item);
}

}  // namespace Game::Scripts::VFX
