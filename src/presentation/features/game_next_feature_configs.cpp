/*
 * Finds the feature that the player is heading for, and the share of the way covered at this level
 * and at the one before. The records must stand in ascending order of `levelUiUnlock`, because the
 * search stops at the first match and takes the record before it as the starting point.
 */
#include "presentation/features/game_next_feature_configs.h"

#include <algorithm>
#include <iterator>

#include "engine/core/math.h"

namespace Game::Scripts::NextFeatures {

// A feature shown at level 5 needs 4 completed levels. The subtraction saturates, so the lowest
// integer doesn't overflow.
int GameNextFeatureConfig::LevelCompletedToUnlock() const {
    return engine::SaturatingSubtract(levelUiUnlock, 1);
}

void GameNextFeatureConfig::Describe(engine::RecordFields& fields) {
    fields.Add("nameFeature", nameFeature);
    fields.Add("descriptionFeature", descriptionFeature);
    fields.Add("isFeature", isFeature);
    fields.Add("colorMain", colorMain);
    fields.Add("spriteFeatureUnlock", spriteFeatureUnlock);
    fields.Add("spriteFeatureLock", spriteFeatureLock);
    fields.Add("levelUiUnlock", levelUiUnlock);
}

bool GameNextFeatureConfigs::TryGetFeatureConfig(int currentLevel,
                                                 const GameNextFeatureConfig*& config,
                                                 float& progressToUnlock,
                                                 float& previousProgressToUnlock,
                                                 bool& isUnlockNextFeature) const {
    // Written before the search, so a caller that gets false holds a null record and zeros, not
    // old values.
    config = nullptr;
    progressToUnlock = 0;
    previousProgressToUnlock = 0;
    isUnlockNextFeature = false;

    // A record at exactly the current level still matches, which is how `isUnlockNextFeature` can
    // become true.
    const auto next = std::ranges::find_if(
        features, [currentLevel](const auto& each) { return each.levelUiUnlock >= currentLevel; });
    if (next == features.end()) return false;
    config = &*next;
    isUnlockNextFeature = next->levelUiUnlock == currentLevel;

    // Every earlier record lies below the current level, so the one just before is the base.
    const int base = next == features.begin() ? 0 : std::prev(next)->LevelCompletedToUnlock();
    const auto range =
        static_cast<float>(engine::SaturatingSubtract(next->LevelCompletedToUnlock(), base));
    // A first record at level 1 gives a range of 0. Both shares then stay 0 without a division,
    // and the record is still returned.
    if (range > 0) {
        // With records at 5 and 10, level 7 has a base of 4 and a range of 5, so 3 levels played
        // give 0.6, and 0.4 for the level before. At level 10 the 6 over 5 is clamped to 1.
        const auto played = static_cast<float>(engine::SaturatingSubtract(currentLevel, base));
        progressToUnlock = engine::Clamp01(played / range);
        previousProgressToUnlock = engine::Clamp01((played - 1) / range);
    }
    return true;
}

// Looks for an exact match in the whole list, so unlike the search above it doesn't depend on the
// order.
bool GameNextFeatureConfigs::IsLevelUnlockNewFeature(int level) const {
    return std::ranges::count(features, level, &GameNextFeatureConfig::levelUiUnlock) > 0;
}

void GameNextFeatureConfigs::Describe(engine::RecordFields& fields) {
    fields.Add("features", features);
}

}  // namespace Game::Scripts::NextFeatures
