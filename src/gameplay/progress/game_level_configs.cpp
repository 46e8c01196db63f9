/*
 * Finds level settings by number or by random pick in a table that is loaded on first use, and
 * lists the fields of its nested records. Both lookups skip test levels and return pointers into
 * the table, which hold only while it is alive and unchanged. The infinite-mode difficulty comes
 * from the level number alone.
 */
#include "gameplay/progress/game_level_configs.h"

#include "foundation/loader_utility.h"
#include "foundation/utils/collections.h"

namespace Game::Scripts::LevelSystem {

std::shared_ptr<GameLevelConfigs> GameLevelConfigs::Instance() {
    // A failed load is not remembered: the reference stays empty, and the next call tries again.
    if (*_instance) return *_instance;
    if (const auto loader = LoaderUtility::Instance()) {
        *_instance = loader->GetAsset<GameLevelConfigs>("Configs/GameLevelConfigs");
    }
    return *_instance;
}

const GameLevelConfig* GameLevelConfigs::GetLevelConfigByLevel(int lv) const {
    for (const GameLevelSOConfig& entry : levelsSO) {
        // With duplicate numbers the first entry that is not a test wins, so a test entry does not
        // hide a later real one.
        if (entry.level == lv && !entry.config.is_test_level) return &entry.config;
    }
    return nullptr;
}

bool GameLevelConfigs::TryGetLevelConfigByLevel(int lv, const GameLevelConfig*& config) const {
    config = GetLevelConfigByLevel(lv);
    return config != nullptr;
}

std::pair<const GameLevelConfig*, int> GameLevelConfigs::GetRandomLevelConfig(
    int /*currentLevel*/, int excludeLevel) const {
    constexpr int LAST_INTRODUCTORY_LEVEL = 7;

    std::vector<std::pair<const GameLevelConfig*, int>> candidates;
    for (const auto& [level, config] : levelsSO) {
        // With entries 7, 8, 9 and 10 and excludeLevel 9, the candidates are 8 and 10.
        if (level != excludeLevel && level > LAST_INTRODUCTORY_LEVEL && !config.is_test_level) {
            candidates.emplace_back(&config, level);
        }
    }
    return GameUtils::GetRandom(candidates);
}

GameDifficulty GameLevelConfigs::GetDifficultyByLevel_InfiniteMode(int level) {
    // Only the last digit counts: 13, 20 and 25 are Hard, 14 is Easy. A negative level leaves a
    // negative remainder, so -3 is Easy.
    const int digit = level % 10;
    return digit == 0 || digit == 3 || digit == 5 ? GameDifficulty::Hard : GameDifficulty::Easy;
}

void GameLevelConfigs::Describe(engine::RecordFields& fields) {
    fields.Add("levelsSO", levelsSO);
}

void GameLevelSOConfig::Describe(engine::RecordFields& fields) {
    fields.Add("level", level);
    fields.Add("config", config);
}

void GameLevelConfig::Describe(engine::RecordFields& fields) {
    fields.Add("is_test_level", is_test_level);
    fields.Add("difficulty", difficulty);
    fields.Add("maxLoseTimeAllowed", maxLoseTimeAllowed);
    fields.Add("durationInSecond", durationInSecond);
    fields.Add("cellLinesConfig", cellLinesConfig);
    fields.Add("slot", slot);
}

void GameLevelBlockLineConfig::Describe(engine::RecordFields& fields) {
    fields.Add("blocks", blocks);
}

void GameLevelBlockConfig::Describe(engine::RecordFields& fields) {
    fields.Add("colors", colors);
    fields.Add("capacityAsCells", capacityAsCells);
    fields.Add("groupId", groupId);
}

}  // namespace Game::Scripts::LevelSystem
