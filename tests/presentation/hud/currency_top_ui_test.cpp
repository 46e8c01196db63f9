/*
 * Checks how the coin counter counts on screen while the wallet keeps the real balance. The
 * fixture's wallet stands at 1250 once its 1240 is added, and the counter comes from the game's
 * own scene. The tests ask for a credit or a spend, let time run, and read the label, the log or
 * the callback.
 */
#include "presentation/hud/currency_top_ui.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "scenes/hud/coin_counter.h"
#include "support/engine_fixture.h"

namespace {

using namespace Game::Scripts::Currency;
using testing::ElementsAre;

class CoinCounter : public support::EngineFixture {
protected:
    CoinCounter() {
        Spawn<UserGameCurrencyManager>().Add(InGameCurrencyType::Coin, 1240, "", "");
        counter = Scene().AddChild("Counter", scenes::AddCoinCounter).Find<CurrencyTopUI>();
        // Lines logged while the scene settles are dropped, so a test's TakeInfo holds just its
        // own.
        RunFrames();
        TakeInfo();
    }

    engine::Ref<CurrencyTopUI> counter;
};

TEST_F(CoinCounter, ACreditCountsUpToTheBalanceAndCallsBackWhenTheCoinArrives) {
    bool greeted = false;
    // The count starts at 1250 - 1000 = 250 and eases out, so at half time it shows 250 + 0.75 *
    // 1000 = 1000.
    counter->AddCurrency(1000, {270, 300, 0}, [&] { greeted = counter->particle->IsPlaying(); });
    RunSeconds(0.25f);
    EXPECT_EQ(counter->txtValue->Text(), "1,000") << "three quarters of the way at half time";
    RunSeconds(0.25f);
    EXPECT_EQ(counter->txtValue->Text(), "1,250");
    EXPECT_FALSE(greeted);
    RunSeconds(1);
    EXPECT_TRUE(greeted);
}

TEST_F(CoinCounter, ASecondCountEndsTheFirstAndNeitherTouchesTheWallet) {
    EXPECT_TRUE(counter->UseCurrency(50));
    RunSeconds(0.1f);
    // Spends the whole 1250 although 50 has just been spent: both counts start from the wallet's
    // balance, which the counter leaves alone.
    EXPECT_TRUE(counter->UseCurrency(1250));
    RunSeconds(1);

    EXPECT_THAT(TakeInfo(),
                ElementsAre("AnimationSetValue: 1250 -> 1200", "SetValue: 1200",
                            "AnimationSetValue: 1250 -> 0", "SetValue: 0", "SetValue: 0"));
    EXPECT_EQ(counter->txtValue->Text(), "0");
    EXPECT_EQ(counter->Amount(), 1250);
}

TEST_F(CoinCounter, RefusesWhatItCannotShowAndLeavesNobodyWaiting) {
    bool calledBack = false;
    // A refused credit still runs its callback, at once, so a caller waiting on it can go on.
    counter->AddCurrency(0, {}, [&calledBack] { calledBack = true; });
    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(counter->UseCurrency(0));
    EXPECT_FALSE(counter->UseCurrency(1251));
    RunSeconds(1);

    EXPECT_EQ(counter->txtValue->Text(), "1,250");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("AddCurrency: Amount should be positive",
                            "UseCurrency: Amount should be positive",
                            "UseCurrency: Not enough currency. Current: 1250, Required: 1251"));
}

}  // namespace
