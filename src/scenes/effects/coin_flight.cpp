/*
 * Builds the parts of one coin flight: a burst of sparks, a single coin picture, an attractor and
 * ten coins drawn to it. BuildCoinFlight stores each part in the item's fields. The picture and
 * the coins start switched off, while the sparks play as soon as the object is enabled.
 */
#include "scenes/effects/coin_flight.h"

#include "presentation/effects/ui_particle_attractor_handler.h"
#include "presentation/effects/unit_particle_item.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::ParticleSystem;
using engine::SceneObject;

// The lives run from 0.55 to 0.72 s, so the last coin lands at most 0.17 s after the first. Keep
// that spread under the item's 0.2 s.
ParticleSystem& AddCoins(SceneObject& item, engine::ParticleAttractor& attractor) {
    SceneObject& holder = item.AddChild("CoinHolder");
    // Switched off before the emitter is added, so that playsOnEnable does not fire the coins
    // during building. They start when the holder is activated.
    holder.SetActive(false);

    auto& coins = holder.AddChild("Emitter").AddChild("Coins").Add<ParticleSystem>();
    coins.playsOnEnable = true;
    coins.attractor = attractor;
    // A coin arrives as its life ends. The item hides 0.2 s after the first, so all must be in.
    coins.effect = {.bursts = {{.count = 10}},
                    .lifetime = {0.55f, 0.72f},
                    .speed = {700, 1500},
                    .size = {84},
                    .drag = 6,
                    .endScale = 0.8f};
    return coins;
}

}  // namespace

void BuildCoinFlight(SceneObject& object) {
    auto& item = object.Add<Game::Scripts::VFX::UnitParticleItem>();

    item.particleEffect = AddSparks(object);
    // AddSparks leaves this flag alone, so each caller chooses; the coin counter does not set it.
    item.particleEffect->playsOnEnable = true;

    item.imgIconFx = AddPicture(object, "FlyingCoin", {.size = {120, 120}}, "icons/coin");
    item.imgIconFx->Owner().SetActive(false);

    // Made before the coins, which need a reference to the attractor.
    SceneObject& target = object.AddChild("Attractor");
    auto& attractor = target.Add<engine::ParticleAttractor>();
    item.attractorHandler = target.Add<UIParticleAttractorHandler>();
    item.attractorHandler->particleAttractor = attractor;
    item.iconParticle = AddCoins(object, attractor);
}

ParticleSystem& AddSparks(SceneObject& parent) {
    auto& sparks = parent.AddChild("Sparks").Add<ParticleSystem>();
    sparks.sprite = engine::LoadSprite("ui/spark");
    sparks.effect = {.bursts = {{.count = 12}},
                     .lifetime = {0.35f, 0.5f},
                     .speed = {350, 750},
                     .size = {32, 52},
                     .spin = {-180, 180},
                     .palette = {theme::GOLD, theme::PALE_GOLD},
                     .drag = 5,
                     .endScale = 0.3f,
                     .fadeShare = 0.4f};
    return sparks;
}

}  // namespace scenes
