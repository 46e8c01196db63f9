/*
 * Checks the saved counts of plays and losses per level: how entries are made, how odd stored
 * values are read and what happens to a text that cannot be parsed. The tests go through the
 * settings store, since changes are saved without a separate call.
 */
#include "gameplay/progress/user_game_level_datas.h"

#include <climits>

#include "engine/store/settings.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::LevelSystem {
namespace {

using engine::Settings;
using Statistics = support::EngineFixture;

TEST_F(Statistics, AreStoredInTheOrderOfFirstCountWithTheFirstConfiguration) {
    UserGameLevelDatas record = UserGameLevelDatas::LoadDataInstance();
    // A loss can come before any join; the entry is then made with -1 for its configuration.
    record.LoseGame(9);
    record.JoinGame(1, 0);
    record.LoseGame(1);
    // The second join raises the count to 2 but keeps configuration 0, so a replay uses the same
    // one.
    record.JoinGame(1, 5);

    EXPECT_EQ(Settings::Get().GetString("UserGameLevelDatas"),
              R"({"datas":[{"level":9,"actual_level_config":-1,"playedTime":0,"loseTime":1},)"
              R"({"level":1,"actual_level_config":0,"playedTime":2,"loseTime":1}]})");
    EXPECT_EQ(UserGameLevelDatas::LoadDataInstance().GetLoseAttemp(1), 1);
    EXPECT_EQ(record.GetLoseAttemp(2), 0);
    EXPECT_EQ(record.GetLevelConfigToPlay(2), -1);
}

TEST_F(Statistics, CountsStayWithinRange) {
    Settings::Get().SetString("UserGameLevelDatas",
                              R"({"datas":[{"level":1,"playedTime":2147483647,"loseTime":-4}]})");
    UserGameLevelDatas record = UserGameLevelDatas::LoadDataInstance();
    // One more play would overflow the stored maximum, so the count stays there; the stored loss
    // count of -4 reads as 0.
    record.JoinGame(1, 0);

    EXPECT_EQ(record.TryGetGamePlayData(1)->PlayedTime(), INT_MAX);
    EXPECT_EQ(record.GetLoseAttemp(1), 0);
}

TEST_F(Statistics, AnUnreadableRecordIsKeptAsideAndStartsAfresh) {
    Settings::Get().SetString("UserGameLevelDatas", R"({"datas":[{"lev)");

    EXPECT_TRUE(UserGameLevelDatas::LoadDataInstance().datas.empty());
    EXPECT_EQ(Settings::Get().GetString("UserGameLevelDatas.unreadable"), R"({"datas":[{"lev)");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("UserGameLevelDatas")));
}

}  // namespace
}  // namespace Game::Scripts::LevelSystem
