#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// One row of a leaderboard.
struct PlayfabRankingPlayerData {
    std::string _stringBoard;  ///< The leaderboard's name.
    int _currentPoints = 0;
    int _latestFetchRank = 0;
    std::string _displayName;
    std::string _playfabID;
    std::string _avatarURL;
    bool _isMainUser = false;  ///< The row is the signed-in player's.
};

/// The keys of a player's cloud save.
struct CPlayfab_DataSync_DataKey {
    static constexpr const char* GUID_KEY = "GUID_KEY";
    static constexpr const char* ALL_DATA = "ALL_DATA";
    static constexpr const char* GAME_DATA = "GAME_DATA";
    static constexpr const char* BACKUP_DATA = "BACKUP_DATA";
    static constexpr const char* RECOVER_CODE = "RECOVER_CODE";
    static constexpr const char* DISPLAY_NAME = "DISPLAY_NAME";
    static constexpr const char* GUILD_TRIBUTE_POINT = "GUILD_TRIBUTE_POINT";
    static constexpr const char* COUPON_CODE_USED = "COUPON_CODE_USED";
    static constexpr const char* HISTORY_LIKE = "HISTORY_LIKE";
    static constexpr const char* TEST_KEY = "TEST_KEY";

    static bool IsGetAllData(std::string_view key) { return key == ALL_DATA; }
    static bool IsGetAllData(const std::vector<std::string>& keys) {
        return std::find(keys.begin(), keys.end(), ALL_DATA) != keys.end();
    }
};

namespace CPlayfab_LikeInventory {

struct PlayfabGetOtherPlayersLikes {
    int playerCurrentLike = 0;
};

}  // namespace CPlayfab_LikeInventory
