/*
 * Builds the coin counter in the top left corner, with its amount, icon and sparks, and puts the
 * effects manager on the same canvas. The manager gets a template that BuildCoinFlight fills, so
 * the flights are described in one place and created from there.
 */
#include "scenes/hud/coin_counter.h"

#include "presentation/effects/game_fx_manager.h"
#include "presentation/hud/currency_top_ui.h"
#include "scenes/effects/coin_flight.h"
#include "scenes/manager.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::SceneObject;
namespace anchor = engine::anchor;

void AddCoinCounter(SceneObject& scene) {
    constexpr float WIDTH = 280;

    SceneObject& canvas = AddCanvas(scene, "CoinCanvas", theme::canvas_order::COINS);
    // The offset leads to the slab's middle, so half the width is added to keep its left edge
    // exactly one margin from the screen's.
    const Box box{.anchor = anchor::TOP_LEFT,
                  .offset = {theme::MARGIN + WIDTH / 2, -theme::TOP_ROW_DEPTH},
                  .size = {WIDTH, theme::TOP_ROW_HEIGHT}};
    SceneObject& slab = AddSlab(canvas, "CoinCounter", box, 48, theme::PAPER);

    auto& counter = slab.Add<CurrencyTopUI>();
    counter.txtValue =
        AddLabel(slab, "TextCoins", {.offset = {37, 0}, .size = {170, 80}}, "", theme::TEXT_BODY);
    counter.imgIcon =
        AddPicture(slab, "CoinIcon", {.anchor = anchor::LEFT, .offset = {48, 0}, .size = {76, 76}},
                   "icons/coin");
    // The sparks hang under the icon, so that they burst from it wherever it is.
    counter.particle = AddSparks(counter.imgIcon->Owner());
    counter.gParticle = counter.particle->Owner();

    AddManager<Game::Scripts::VFX::GameFxManager>(canvas).unitVFxParticleItemPrefab =
        engine::MakeTemplate("CoinFlight", BuildCoinFlight);
}

}  // namespace scenes
