/*
 * Checks the lookup of the next feature for levels before, at, between and after the unlock levels
 * 5, 10 and 20.
 */
#include "presentation/features/game_next_feature_configs.h"

#include <gtest/gtest.h>

namespace Game::Scripts::NextFeatures {
namespace {

TEST(GameNextFeatureConfigs, FindsTheNextFeatureAndTheProgressTowardsIt) {
    struct Case {
        int level;
        int next;  ///< 0 for none.
        float progress;
        float previous;
    };
    const auto table = GameNextFeatureConfigs::Decode(
        R"({"features": [{"levelUiUnlock": 5}, {"levelUiUnlock": 10}, {"levelUiUnlock": 20}]})");

    // These are shared by the cases, so the last one, past every feature, also shows that a failed
    // lookup clears what the case before it left.
    const GameNextFeatureConfig* config = nullptr;
    float progress = 0;
    float previous = 0;
    bool unlocks = false;
    // Progress counts the level being played as done, and the previous value does not. Level 7
    // lies between 5 and 10, so it has 3/5 and 2/5. The way to the first feature starts at level
    // 1: 1/4 and 0. An unlocking level has 1 for both.
    for (const Case& each : {Case{1, 5, 0.25f, 0}, Case{5, 5, 1, 1}, Case{7, 10, 0.6f, 0.4f},
                             Case{11, 20, 0.2f, 0.1f}, Case{20, 20, 1, 1}, Case{21, 0, 0, 0}}) {
        SCOPED_TRACE(each.level);
        EXPECT_EQ(table->TryGetFeatureConfig(each.level, config, progress, previous, unlocks),
                  each.next != 0);
        EXPECT_EQ(config ? config->levelUiUnlock : 0, each.next);
        EXPECT_FLOAT_EQ(progress, each.progress);
        EXPECT_FLOAT_EQ(previous, each.previous);
        EXPECT_EQ(unlocks, each.level == each.next);
        EXPECT_EQ(table->IsLevelUnlockNewFeature(each.level), each.level == each.next);
    }

    table->features.front().levelUiUnlock = 1;
    EXPECT_TRUE(table->TryGetFeatureConfig(1, config, progress, previous, unlocks));
    EXPECT_EQ(progress, 0) << "a feature of the first level has no way to it";
}

}  // namespace
}  // namespace Game::Scripts::NextFeatures
