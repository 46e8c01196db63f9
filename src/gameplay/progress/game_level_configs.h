#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/static.h"
#include "gameplay/board/board_data.h"

namespace Game::Scripts::LevelSystem {

enum class BlockColor { Hidden = -1, Red, Green, Blue, Yellow, Orange, Brown, Pink, Purple, Teal };

struct GameLevelBlockConfig {
    std::vector<BlockColor> colors;
    int capacityAsCells = 0;
    int groupId = 0;

    void Describe(engine::RecordFields& fields);
};

struct GameLevelBlockLineConfig {
    std::vector<GameLevelBlockConfig> blocks;

    void Describe(engine::RecordFields& fields);
};

struct GameLevelConfig {
    bool is_test_level = false;
    GameDifficulty difficulty = GameDifficulty::Easy;
    int maxLoseTimeAllowed = 1;
    float durationInSecond = 0;
    std::vector<GameLevelBlockLineConfig> cellLinesConfig;
    int slot = 0;

    void Describe(engine::RecordFields& fields);
};

struct GameLevelSOConfig {
    int level = 0;
    GameLevelConfig config;

    void Describe(engine::RecordFields& fields);
};

/// A table of settings by level number. The board takes nothing from it: a level's file holds all
/// that its play needs. The lookups skip test levels, and point into the table.
class GameLevelConfigs : public engine::DataAsset<GameLevelConfigs> {
public:
    std::vector<GameLevelSOConfig> levelsSO;

    /// Null when the resource is missing.
    static std::shared_ptr<GameLevelConfigs> Instance();

    /// Null for a level that has no entry.
    const GameLevelConfig* GetLevelConfigByLevel(int lv) const;
    bool TryGetLevelConfigByLevel(int lv, const GameLevelConfig*& config) const;
    /// A config and its level, from the levels above 7; null and 0 when there is none to pick.
    std::pair<const GameLevelConfig*, int> GetRandomLevelConfig(int currentLevel,
                                                                int excludeLevel) const;

    static GameDifficulty GetDifficultyByLevel_InfiniteMode(int level);

    void InputTestMap() {}

    void Describe(engine::RecordFields& fields);

private:
    static inline engine::Static<std::shared_ptr<GameLevelConfigs>> _instance;
};

}  // namespace Game::Scripts::LevelSystem
