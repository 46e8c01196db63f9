/*
 * Checks the player's wallet through what it saves, logs and reports. It reads the settings store
 * when it is created, gives a new player ten coins and writes changes back at once. Amounts stop
 * at the largest int, and a text that cannot be parsed is moved to a key of its own before the
 * wallet starts again.
 */
#include "gameplay/wallet/user_game_currency_manager.h"

#include <climits>

#include "engine/store/settings.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::Currency {
namespace {

using engine::Settings;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto COIN = InGameCurrencyType::Coin;
constexpr std::string_view KEY = "UserGameCurrencyDatas";

class Wallet : public support::EngineFixture {
protected:
    static UserGameCurrencyManager& Open(std::string stored) {
        // The text must be in the store before the wallet is created, as that is when it is read.
        Settings::Get().SetString(KEY, std::move(stored));
        return Spawn<UserGameCurrencyManager>();
    }
};

TEST_F(Wallet, ANewPlayersTenCoinsAreStoredAtOnce) {
    Spawn<UserGameCurrencyManager>();

    EXPECT_THAT(TakeInfo(), ElementsAre("LoadData: False", "Data not exist",
                                        R"(SaveData: {"boosterDatas":[{"type":0,"amount":10}]})"));
    EXPECT_EQ(Settings::Get().GetString(KEY), R"({"boosterDatas":[{"type":0,"amount":10}]})");
}

TEST_F(Wallet, EveryChangeIsReportedWithItsSignAndSaved) {
    auto& wallet = Open(R"({"boosterDatas":[{"type":0,"amount":50}]})");
    EXPECT_THAT(TakeInfo(), ElementsAre("LoadData: True", "Data exist50"));
    support::Lines reports;
    UserGameCurrencyManager::onLogChangeCurrency.Add(
        &wallet, [&](auto currency, int amount, auto itemType, auto label) {
            reports.push_back(fmt::format("{} {} {} {}", currency, amount, itemType, label));
        });

    // The whole balance may be spent, but not one coin more.
    EXPECT_TRUE(wallet.IsCanUse(COIN, 50));
    EXPECT_FALSE(wallet.IsCanUse(COIN, 51));
    wallet.Use(COIN, 50, "Revive", "Level3");
    wallet.Add(COIN, 10, "LevelEnd", "Level3");
    // This leaves 11 coins: 50 - 50 + 10 - (-1).
    wallet.Use(COIN, -1, "a", "b");
    // Add makes no entry for the type None, though it reports the 5. AddOrUnlock does make one,
    // which is why 7 is stored and not 12.
    wallet.Add(InGameCurrencyType::None, 5, "a", "b");
    wallet.AddOrUnlock(InGameCurrencyType::None, 7, "a", "b");

    EXPECT_THAT(reports, ElementsAre("Coin -50 Revive Level3", "Coin 10 LevelEnd Level3",
                                     "Coin -1 a b", "None 5 a b", "None 7 a b"));
    EXPECT_EQ(Settings::Get().GetString(KEY),
              R"({"boosterDatas":[{"type":0,"amount":11},{"type":-1,"amount":7}]})");
}

TEST_F(Wallet, OneWithNoCoinEntryStillTakesRewardsAndNeverWraps) {
    auto& wallet = Open(R"({"boosterDatas":[]})");
    wallet.Add(COIN, 10, "", "");
    EXPECT_EQ(wallet.GetAmount(COIN), 10);

    // 10 + INT_MAX would overflow, so the amount has to stop at the maximum.
    wallet.Add(COIN, INT_MAX, "", "");
    EXPECT_EQ(wallet.GetAmount(COIN), INT_MAX);
}

TEST_F(Wallet, AnUnreadableOneIsKeptAsideAndStartsAfresh) {
    EXPECT_EQ(Open("[1,2").GetAmount(COIN), 10);

    EXPECT_EQ(Settings::Get().GetString("UserGameCurrencyDatas.unreadable"), "[1,2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
}

TEST_F(Wallet, AskedBeforeItsCreationItAnswersFromTheStore) {
    Settings::Get().SetString(KEY, R"({"boosterDatas":[{"type":0,"amount":120}]})");
    engine::SceneObject& inactive = Scene().AddChild("Wallet");
    // Kept inactive so that the wallet is asked before its usual start, and has to fetch the 120
    // coins itself.
    inactive.SetActive(false);

    EXPECT_EQ(inactive.Add<UserGameCurrencyManager>().GetAmount(COIN), 120);
}

}  // namespace
}  // namespace Game::Scripts::Currency
