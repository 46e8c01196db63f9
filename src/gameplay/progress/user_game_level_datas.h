#pragma once

#include <string_view>
#include <vector>

namespace engine {
class RecordFields;
}

namespace Game::Scripts::LevelSystem {

/// How often one level was begun and lost.
struct UserGamePlaySaveData {
    UserGamePlaySaveData() = default;
    UserGamePlaySaveData(int levelNumber, int plays) : level(levelNumber), playedTime(plays) {}

    int level = 0;
    int actual_level_config = -1;  ///< Fixed by the first play that is counted.
    int playedTime = 0;
    int loseTime = 0;

    int PlayedTime() const { return playedTime; }
    int GetLevelConfigToPlay() const { return actual_level_config; }

    void JoinGame(int actuallyLevelConfig);
    void LoseGame();

    void Describe(engine::RecordFields& fields);
};

/// The saved statistics. Every change writes the whole record to the store.
class UserGameLevelDatas {
public:
    static constexpr std::string_view SAVE_KEY = "UserGameLevelDatas";

    /// In the order in which the levels were first counted.
    std::vector<UserGamePlaySaveData> datas;

    /// The stored record, or an empty one.
    static UserGameLevelDatas LoadDataInstance();
    void Save() const;
    /// A new player starts with no entries.
    void InitNewUser() {}

    void JoinGame(int level, int levelActuallConfig);
    void LoseGame(int level);

    /// Null when the level has no entry. Good until the next change.
    const UserGamePlaySaveData* TryGetGamePlayData(int level) const;
    int GetLoseAttemp(int level) const;
    int GetLevelConfigToPlay(int level) const;

    void Describe(engine::RecordFields& fields);

private:
    UserGamePlaySaveData& FindOrAdd(int level);
};

}  // namespace Game::Scripts::LevelSystem
