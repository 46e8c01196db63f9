/*
 * Checks lookups, random picks and the difficulty rule on a small table built in the fixture, and
 * that the shipped table is loaded once and then shared. Entries marked as test levels must stay
 * out of both lookups and picks.
 */
#include "gameplay/progress/game_level_configs.h"

#include <set>

#include "foundation/loader_utility.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::LevelSystem {
namespace {

class GameLevelConfigsTest : public support::EngineFixture {
protected:
    // Level 8 appears first as a test and then as a real level, and 9 only as a test. Each usable
    // slot repeats its level number, so a pick can be matched with the level returned beside it.
    std::shared_ptr<GameLevelConfigs> table = GameLevelConfigs::Decode(R"({"levelsSO": [
        {"level": 7, "config": {"slot": 7}},
        {"level": 8, "config": {"is_test_level": true}},
        {"level": 8, "config": {"slot": 8, "cellLinesConfig": [{"blocks": [{"colors": [-1, 8]}]}]}},
        {"level": 9, "config": {"is_test_level": true}},
        {"level": 10, "config": {"slot": 10}},
        {"level": 11, "config": {"slot": 11}}
    ]})");
};

TEST_F(GameLevelConfigsTest, TheShippedTableIsLoadedOnce) {
    Spawn<LoaderUtility>();
    const auto shipped = GameLevelConfigs::Instance();
    ASSERT_NE(shipped, nullptr);
    EXPECT_NE(shipped->GetLevelConfigByLevel(1), nullptr);
    EXPECT_EQ(GameLevelConfigs::Instance(), shipped);
}

TEST_F(GameLevelConfigsTest, ALookupSkipsTestLevels) {
    const GameLevelConfig* config = nullptr;
    ASSERT_TRUE(table->TryGetLevelConfigByLevel(8, config));
    EXPECT_THAT(config->cellLinesConfig.at(0).blocks.at(0).colors,
                testing::ElementsAre(BlockColor::Hidden, BlockColor::Teal));
    EXPECT_FALSE(table->TryGetLevelConfigByLevel(9, config));
}

TEST_F(GameLevelConfigsTest, ARandomLevelIsAboveSevenAndNeitherExcludedNorATest) {
    std::set<int> levels;
    for (int i = 0; i < 50; ++i) {
        // Level 7 is too low, 9 is a test and 10 is excluded, which leaves 8 and 11.
        const auto [config, level] = table->GetRandomLevelConfig(8, 10);
        EXPECT_EQ(config->slot, level);
        levels.insert(level);
    }
    EXPECT_THAT(levels, testing::ElementsAre(8, 11));

    // Only level 7 and the test entry for 8 remain, so the pick has to give up with null and 0.
    table->levelsSO.resize(2);
    EXPECT_THAT(table->GetRandomLevelConfig(8, 10), testing::Pair(nullptr, 0));
}

TEST_F(GameLevelConfigsTest, InfiniteModeIsHardByTheLevelsLastDigit) {
    for (const int level : {10, 13, 15, -10}) {
        EXPECT_EQ(GameLevelConfigs::GetDifficultyByLevel_InfiniteMode(level), GameDifficulty::Hard);
    }
    // The digits 0, 3 and 5 are hard. In C++ -3 % 10 is -3 and not 3, so -3 is easy, while -10 %
    // 10 is 0.
    for (const int level : {1, 14, -3}) {
        EXPECT_EQ(GameLevelConfigs::GetDifficultyByLevel_InfiniteMode(level), GameDifficulty::Easy);
    }
}

}  // namespace
}  // namespace Game::Scripts::LevelSystem
