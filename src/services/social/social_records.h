#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/store/record.h"

/// The remote setting that says whether the back end may be read and written.
struct SocialServerRemote {
    bool _isPreventFetchFromServer = false;
    bool _isPreventSendToServer = false;

    void Describe(engine::RecordFields& fields) {
        fields.Add("_isPreventFetchFromServer", _isPreventFetchFromServer);
        fields.Add("_isPreventSendToServer", _isPreventSendToServer);
    }
};

/// The back end's leaderboards.
enum class PlayfabRankingBoard { NONE = -100, HIDEB_USERCONTRUCTION = -1 };

/// One entry in the history of likes.
struct PlayfabLikedPlayerData {
    std::string _displayName;
    std::string _playfabID;
    std::string _avatarURL;
    int _starDustInfo = 0;

    std::string ToString() const {
        return fmt::format("ID: {}, Name: {}, Avatar: {}, StarDust what?: {}", _playfabID,
                           _displayName, _avatarURL, _starDustInfo);
    }
};
