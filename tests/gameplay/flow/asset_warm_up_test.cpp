/*
 * Checks that warming up the assets leaves the difficulty table and the next-feature table ready
 * to read, both when called directly and through the boot scene. The log tells the outcomes apart:
 * one success line, or an error for the initialisation and one for each table.
 */
#include "gameplay/flow/asset_warm_up.h"

#include "gameplay/progress/game_difficulty_asset_configs.h"
#include "presentation/features/game_next_feature_configs.h"
#include "scenes/scenes.h"
#include "support/assets_fixture.h"

namespace Core::Gameplay::Managers {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AssetWarmUpTest = support::AssetsFixture;

TEST_F(AssetWarmUpTest, BothShippedTablesAreThenReadWithoutAWarning) {
    WarmUpAssets();
    RunFrames(2);

    EXPECT_THAT(TakeInfo(), ElementsAre(HasSubstr("successfully")));
    EXPECT_NE(Game::Scripts::LevelSystem::GameDifficultyAssetConfigs::Instance(), nullptr);
    EXPECT_NE(Game::Scripts::NextFeatures::GameNextFeatureConfigs::Instance(), nullptr);
}

TEST_F(AssetWarmUpTest, TheBootSceneHasBothTablesReadyAndTheGameSceneWarmsUpOnce) {
    scenes::Boot();
    RunFrames();
    EXPECT_NE(Game::Scripts::LevelSystem::GameDifficultyAssetConfigs::Instance(), nullptr);
    EXPECT_NE(Game::Scripts::NextFeatures::GameNextFeatureConfigs::Instance(), nullptr);

    // Time enough to go on from the boot scene. Other info lines may appear, so only those of the
    // warm-up are counted.
    RunSeconds(1);
    EXPECT_THAT(TakeInfo(), testing::Contains(HasSubstr("warmed up")).Times(1));
}

TEST_F(AssetWarmUpTest, AFailedInitialisationIsLoggedAsOneAndTheTablesAreStillTriedInOrder) {
    // The one address leads to a file that does not exist, and neither table is listed, so all
    // three steps fail.
    UseCatalogue(R"({"addresses": {"Level 1": {"file": "lost.json"}}})");
    WarmUpAssets();
    RunFrames(2);

    EXPECT_THAT(TakeInfo(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("lost.json"), HasSubstr("GameDifficultyAssetConfigs"),
                            HasSubstr("GameNextFeatureConfigs")));
}

}  // namespace
}  // namespace Core::Gameplay::Managers
