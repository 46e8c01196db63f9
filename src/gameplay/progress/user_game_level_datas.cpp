/*
 * Keeps a count of plays and losses for each level and stores the whole list as JSON under one
 * key. JoinGame and LoseGame find or create the level's entry, change it and save at once. The
 * queries create nothing: an unknown level gives null, 0 losses or config -1.
 */
#include "gameplay/progress/user_game_level_datas.h"

#include <algorithm>

#include "foundation/saved_record.h"

namespace Game::Scripts::LevelSystem {

void UserGamePlaySaveData::JoinGame(int actuallyLevelConfig) {
    playedTime = engine::SaturatingAdd(playedTime, 1);
    // With -1 stored, a first play with 4 fixes 4, and a later play with 9 leaves it. A negative
    // argument leaves the choice open for the next play.
    if (actual_level_config < 0) actual_level_config = actuallyLevelConfig;
}

void UserGamePlaySaveData::LoseGame() {
    loseTime = engine::SaturatingAdd(loseTime, 1);
}

void UserGamePlaySaveData::Describe(engine::RecordFields& fields) {
    fields.Add("level", level);
    fields.Add("actual_level_config", actual_level_config);
    fields.Add("playedTime", playedTime);
    fields.Add("loseTime", loseTime);
}

void UserGameLevelDatas::Describe(engine::RecordFields& fields) {
    fields.Add("datas", datas);
}

UserGameLevelDatas UserGameLevelDatas::LoadDataInstance() {
    return LoadSavedRecord<UserGameLevelDatas>(SAVE_KEY).value_or(UserGameLevelDatas());
}

void UserGameLevelDatas::Save() const {
    engine::Settings::Get().SetString(SAVE_KEY, engine::ToJson(*this));
}

void UserGameLevelDatas::JoinGame(int level, int levelActuallConfig) {
    FindOrAdd(level).JoinGame(levelActuallConfig);
    Save();
}

void UserGameLevelDatas::LoseGame(int level) {
    FindOrAdd(level).LoseGame();
    Save();
}

UserGamePlaySaveData& UserGameLevelDatas::FindOrAdd(int level) {
    const auto found = std::ranges::find(datas, level, &UserGamePlaySaveData::level);
    // A new entry starts at 0 plays, which JoinGame then raises to 1. Adding it may move the
    // vector's storage, so earlier pointers to entries no longer hold.
    return found != datas.end() ? *found : datas.emplace_back(level, 0);
}

const UserGamePlaySaveData* UserGameLevelDatas::TryGetGamePlayData(int level) const {
    const auto found = std::ranges::find(datas, level, &UserGamePlaySaveData::level);
    return found != datas.end() ? &*found : nullptr;
}

int UserGameLevelDatas::GetLoseAttemp(int level) const {
    const UserGamePlaySaveData* entry = TryGetGamePlayData(level);
    // A negative count in the stored record is reported as 0.
    return entry ? std::max(entry->loseTime, 0) : 0;
}

int UserGameLevelDatas::GetLevelConfigToPlay(int level) const {
    const UserGamePlaySaveData* entry = TryGetGamePlayData(level);
    return entry ? entry->GetLevelConfigToPlay() : -1;
}

}  // namespace Game::Scripts::LevelSystem
