/*
 * Decodes a one-entry difficulty table and checks how its references are found: a sprite by its
 * file name in the art folder, a material through an address in the catalogue.
 */
#include "gameplay/progress/game_difficulty_asset_configs.h"

#include "support/assets_fixture.h"

namespace Game::Scripts::LevelSystem {
namespace {

using GameDifficultyAssetConfigsTest = support::AssetsFixture;

TEST_F(GameDifficultyAssetConfigsTest, AnEntryNamesItsSpritesByPathAndItsMaterialByAddress) {
    assets.Write("art/skull.svg", R"(<svg width="8" height="8"></svg>)");
    assets.Write("clay.json", R"({"color": "#FF0000"})");
    UseCatalogue(R"({"addresses": {"Clay": {"file": "clay.json"}}})");

    const auto table = GameDifficultyAssetConfigs::Decode(
        R"({"levelsSO": [{"difficulty": 2, "spHardIcon": "skull", "matGround": "Clay"}]})");
    const GameDifficultyAssetConfig& entry = table->levelsSO.at(0);
    // The number 2 in the table stands for SuperHard. The entry names no frame sprite, and that
    // stays null without failing the decoding.
    EXPECT_EQ(entry.difficulty, GameDifficulty::SuperHard);
    EXPECT_NE(entry.spHardIcon, nullptr);
    EXPECT_EQ(entry.spFrame, nullptr);
    EXPECT_EQ(entry.matGround->color, engine::Color::Rgb(0xFF0000));
}

}  // namespace
}  // namespace Game::Scripts::LevelSystem
