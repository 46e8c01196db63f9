/*
 * Follows pooled coin items from the manager through their hop, burst and flight to the completion
 * callback. `Prepare` takes an item and counts its completion in `arrivals`; the motion starts
 * when a test calls one of the item's flight methods. Time passes by running frames, so the checks
 * look at the state between phases. The pool holds at most two items, which lets the tests reach
 * its limit and see whether items come back.
 */
#include "presentation/effects/game_fx_manager.h"

#include <cmath>
#include <utility>

#include "engine/ui/image.h"
#include "scenes/effects/coin_flight.h"
#include "support/interface_fixture.h"

namespace Game::Scripts::VFX {
namespace {

using engine::Ref;
using testing::ElementsAre;

constexpr std::string_view NO_ITEM =
    "GameFxManager: Could not get pooled VFX particle item. Invoke complete to make sure";

class CoinFlight : public support::InterfaceFixture {
protected:
    static constexpr engine::Vec3 SOURCE{270, 300, 0};

    CoinFlight() {
        AddCanvas().AddChild("Effects", [this](engine::SceneObject& object) {
            effects = object.Add<GameFxManager>();
            effects->unitVFxParticleItemPrefab =
                engine::MakeTemplate("CoinFlight", scenes::BuildCoinFlight);
            effects->initialPoolSize = 1;
            effects->maxPoolSize = 2;
        });
    }

    // The item is null when the pool can give none, and the completion has then been called
    // already.
    Ref<UnitParticleItem> Prepare() {
        return effects->ShowUnitVFXParticle(SOURCE, {40, 900, 0}, engine::LoadSprite("icons/coin"),
                                            {}, false, [this] { ++arrivals; });
    }

    Ref<GameFxManager> effects;
    int arrivals = 0;
};

TEST_F(CoinFlight, HopsThenBurstsThenCompletesOnceAndHides) {
    int bursts = 0;
    const auto item = Prepare();
    item->JumpNFly2Target(0.5f, 1, [&bursts] { ++bursts; });
    // The item is already on its way, so this second call must be ignored: its callback would add
    // 100 to `bursts`.
    item->JumpNFly2Target(0, 1, [&bursts] { bursts += 100; });

    // With the delay of 0.5 s the item is still in its hop at 0.95 s. The burst comes by 1.15 s
    // and the arrival by 2.15 s.
    RunSeconds(0.95f);
    const engine::Vec3 hop = item->imgIconFx->Owner().Position() - SOURCE;
    for (const float length : {std::abs(hop.x), std::abs(hop.y)}) {
        EXPECT_THAT(length, testing::AllOf(testing::Ge(10), testing::Le(60)));
    }
    EXPECT_EQ(item->iconParticle->ParticleCount(), 0u);

    RunSeconds(0.2f);
    EXPECT_EQ(bursts, 1);
    EXPECT_GT(item->iconParticle->ParticleCount(), 1u);
    EXPECT_EQ(arrivals, 0);

    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(item->Owner().IsActive());
}

TEST_F(CoinFlight, AnEarlyArrivalDoesNotCutTheMotionShort) {
    bool motionEnded = false;
    const auto item = Prepare();
    // Particles that live 0.01 s arrive long before the motion is over, so the completion comes
    // first and the motion's own callback must still follow.
    item->iconParticle->effect.lifetime = {0.01f};
    item->JumpNFly2Target(0, 1, [&motionEnded] { motionEnded = true; });

    RunSeconds(0.57f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(motionEnded);
    RunSeconds(0.07f);
    EXPECT_TRUE(motionEnded);
}

TEST_F(CoinFlight, ArrivesAtAnyFrameRate) {
    // The shortest frame gives 2 s in 1000 steps, enough for a flight, and the longest passes a
    // whole flight in one step. Each round takes both items of the pool, so the next round also
    // needs them back.
    for (const float frame : {0.002f, 0.1f, 5.0f}) {
        arrivals = 0;
        Prepare()->Fly2Target(0, 1);
        Prepare()->JumpNFly2Target(0, 1);
        for (int frames = 0; frames < 1000; ++frames) {
            runtime->RunFrame(frame);
        }
        EXPECT_EQ(arrivals, 2) << frame;
    }
}

TEST_F(CoinFlight, ACompletionMaySendItsOwnItemOffAgain) {
    Ref<UnitParticleItem> second;
    // The completion asks for an item while its own is finishing. Getting the same one back shows
    // that it was returned to the pool before the callback ran, and the new flight must not be
    // hidden or completed by the end of the old one.
    const auto first = effects->ShowUnitVFXParticle(
        SOURCE, {}, nullptr, {}, true, [&] { second = Prepare()->JumpNFly2Target(0, 1); });
    first->JumpNFly2Target(0, 1);

    RunSeconds(1.5f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(arrivals, 0);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CoinFlight, CompletesAtOnceWhenNoItemCanBeHad) {
    // This takes the one item made in advance. Without a prefab the pool cannot grow, so the next
    // call fails and completes at once.
    EXPECT_TRUE(Prepare());
    const auto prefab = std::exchange(effects->unitVFxParticleItemPrefab, nullptr);
    EXPECT_FALSE(Prepare());
    EXPECT_THAT(TakeErrors(), ElementsAre("GameFxManager: unitVFxItemPrefab is not assigned!"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(NO_ITEM));

    effects->unitVFxParticleItemPrefab = prefab;
    // The restored prefab allows a second item, and the third request meets the limit of two. The
    // two failures make the two arrivals; the items handed out are never sent off.
    EXPECT_TRUE(Prepare());
    EXPECT_FALSE(Prepare());
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre("GameFxManager: Max pool size reached, cannot create more VFX items", NO_ITEM));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(CoinFlight, ACleanUpOrTheManagersEndDropsFlightsWithoutCompletingThem) {
    const auto item = Prepare();
    item->JumpNFly2Target(0.3f, 1);
    effects->CleanupAllVfx();
    RunSeconds(2);
    EXPECT_FALSE(item->Owner().IsActive());

    // Taking an item again also shows that the pool still works after a clean-up. The manager then
    // goes in the middle of the flight.
    Prepare()->JumpNFly2Target(0, 1);
    RunSeconds(0.7f);
    effects->Owner().Destroy();
    RunSeconds(2);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace Game::Scripts::VFX
