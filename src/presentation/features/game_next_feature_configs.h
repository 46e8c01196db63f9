#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "foundation/addressed_table.h"

namespace Game::Scripts::NextFeatures {

/// Something new that is announced when the player reaches its level.
struct GameNextFeatureConfig {
    std::string nameFeature;
    std::string descriptionFeature;
    /// False for a colour that is unlocked.
    bool isFeature = false;
    engine::Color colorMain;
    engine::SpritePtr spriteFeatureUnlock;
    engine::SpritePtr spriteFeatureLock;
    int levelUiUnlock = 0;

    int LevelCompletedToUnlock() const;

    void Describe(engine::RecordFields& fields);
};

/// The features to announce.
class GameNextFeatureConfigs : public AddressedTable<GameNextFeatureConfigs> {
public:
    static constexpr const char* ADDRESS = "GameNextFeatureConfigs";

    /// Walked in this order, and never sorted.
    std::vector<GameNextFeatureConfig> features;

    /// Finds the first feature at or after the level, with the way to it from the feature before,
    /// from 0 to 1, after this level and after the previous one. `config` points into the table.
    bool TryGetFeatureConfig(int currentLevel, const GameNextFeatureConfig*& config,
                             float& progressToUnlock, float& previousProgressToUnlock,
                             bool& isUnlockNextFeature) const;

    bool IsLevelUnlockNewFeature(int level) const;

    void Describe(engine::RecordFields& fields);
};

}  // namespace Game::Scripts::NextFeatures
