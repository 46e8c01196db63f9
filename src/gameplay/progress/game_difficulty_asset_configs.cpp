/*
 * Lists the fields of one difficulty's look, and of the table of looks, under string keys that are
 * separate from the member names, so renaming a member need not change its key.
 */
#include "gameplay/progress/game_difficulty_asset_configs.h"

namespace Game::Scripts::LevelSystem {

void GameDifficultyAssetConfig::Describe(engine::RecordFields& fields) {
    fields.Add("difficulty", difficulty);
    fields.Add("spCounterBox", spCounterBox);
    fields.Add("spTagBox", spTagBox);
    fields.Add("spFrame", spFrame);
    fields.Add("spHardIcon", spHardIcon);
    fields.Add("colorText", colorText);
    fields.Add("matGround", matGround);
}

void GameDifficultyAssetConfigs::Describe(engine::RecordFields& fields) {
    fields.Add("levelsSO", levelsSO);
}

}  // namespace Game::Scripts::LevelSystem
