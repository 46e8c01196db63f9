#pragma once

#include <vector>

#include "engine/assets/material.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "foundation/addressed_table.h"
#include "gameplay/board/board_data.h"

namespace Game::Scripts::LevelSystem {

/// How the display looks on levels of one difficulty.
struct GameDifficultyAssetConfig {
    GameDifficulty difficulty = GameDifficulty::Easy;
    engine::SpritePtr spCounterBox;
    engine::SpritePtr spTagBox;
    engine::SpritePtr spFrame;
    engine::SpritePtr spHardIcon;
    engine::Color colorText;
    engine::MaterialPtr matGround;

    void Describe(engine::RecordFields& fields);
};

/// The display's look for each difficulty.
class GameDifficultyAssetConfigs : public AddressedTable<GameDifficultyAssetConfigs> {
public:
    static constexpr const char* ADDRESS = "GameDifficultyAssetConfigs";

    /// Readers take the first entry of their difficulty.
    std::vector<GameDifficultyAssetConfig> levelsSO;

    void Describe(engine::RecordFields& fields);
};

}  // namespace Game::Scripts::LevelSystem
