#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "services/callback.h"
#include "services/social/social_records.h"

/// The back end's social side: the account, leaderboards, guilds and likes. No request is made, so
/// the queries give fixed answers and the empty operations call no callback. A back end would
/// attach inside those, set `_isAuthenticated`, and raise `onCompleteAuthenticated`.
class CPSocialManager : public MonoSingleton<CPSocialManager> {
public:
    using DateTime = std::chrono::system_clock::time_point;
    using PlayerIds = std::vector<std::string>;
    using ProfileCallback = Callback<const std::string&, const std::string&, const std::string&,
                                     std::optional<DateTime>>;

    struct GetOthersPlayersIDResul {
        PlayerIds playersID;
    };

    engine::Event<> onCompleteAuthenticated;
    engine::Event<bool> _onChangeGuildMembership;

    bool IsPreventFetchFromServer() const { return _isPreventFetchFromServer; }
    bool IsPreventSendToServer() const { return _isPreventSendToServer; }
    bool IsAllowFetchDataFromServer() const { return !_isPreventFetchFromServer; }
    bool IsAllowSendDataToServer() const { return !_isPreventSendToServer; }
    /// Takes both flags from a `SocialServerRemote`. A text that is not one changes neither.
    void ReceiveRemoteConfig(std::string_view json);

    bool IsAuthenticated() const { return _isAuthenticated; }
    void AuthenticateUser() {}

    /// Subscribes `owner->onCompleteAuth` once, and calls it at once if the sign-in is over.
    template <class Owner>
    void AssignCallbackOnCompleteAuthenticate(Owner* owner, void (Owner::*onCompleteAuth)()) {
        onCompleteAuthenticated.AddOnce(owner, onCompleteAuth);
        if (_isAuthenticated) (owner->*onCompleteAuth)();
    }

    template <class Owner>
    void UnAssignCallbackOnCompleteAuthenticate(Owner* owner, void (Owner::*onReceiveRankValue)()) {
        onCompleteAuthenticated.Remove(owner, onReceiveRankValue);
    }

    std::string PlayfabAccountId() const { return {}; }
    std::string GPS_UserName() const { return {}; }
    bool IsBanned() const { return false; }
    bool IsMainUser(const std::string& /*playfabID*/) const { return false; }
    int LevelCreateAccount() const { return 1; }
    bool IsLoginedAndHaveInternet() const { return false; }
    bool IsVerifyOnlineAccountAndHaveInternet() const { return false; }
    bool IsVerifyOnlineAccount() const { return false; }
    bool IsVerifyOnlineAndAllowFetch() const { return false; }
    static void TellUserHeIsBanned() {}
    void GetServerDate(const Callback<DateTime>& /*callback*/) {}
    void FetchNotice(const Callback<const std::string&>& /*onSuccess*/ = {}) {}

    const PlayerIds& OtherPlayersIDsFetched() const { return othersPlayersIDsFetched; }
    void SetOtherPlayersIDsFetched(PlayerIds ids) { othersPlayersIDsFetched = std::move(ids); }
    /// Answers from the cached ids, and not at all while there are none.
    void FetchOtherUserID(const Callback<const PlayerIds&>& onSuccess = {}) const;
    void FetchOtherUserProfile(const std::string& /*playfabID*/,
                               const ProfileCallback& /*onFetchSuccess*/,
                               const Callback<const std::string&>& /*onError*/ = {}) {}

    double LeaderboardScaleDownForDoubleStat() const { return 1; }
    int GetDivisionID(const std::string& /*leaderboardName*/) const { return 1000; }
    void UpdateLeaderboardWithSchedule(PlayfabRankingBoard /*leaderboardName*/, int /*value*/,
                                       const Callback<>& /*cb*/ = {}) {}
    void UpdateLeaderboardWithSchedule(const std::string& /*leaderboardName*/, int /*value*/,
                                       const Callback<>& /*cb*/ = {}) {}
    void UpdateStatLeaderboardImmediate(PlayfabRankingBoard /*leaderboardName*/, int /*value*/,
                                        const Callback<>& /*cb*/ = {}) {}
    void UpdateStatLeaderboardImmediate(const std::string& /*leaderboardNameStr*/, int /*value*/,
                                        const Callback<>& /*cb*/ = {}) {}

    bool IsInOrOwnAGuild() const { return false; }
    double MyGuildTotalContributePoint() const { return 0; }
    /// Fails at once, through `onErrorClient`.
    void ApplyToGroup(const std::string& groupId, const Callback<bool>& onSuccess = {},
                      const Callback<>& onErrorClient = {});
    void LeaveGroup(const Callback<>& /*onSuccess*/ = {}) {}
    void CreateNewGroup(const std::string& /*groupName*/, const Callback<>& /*onSuccess*/ = {}) {}
    void CheckLoadGuildPerk() {}
    void ReCalculateGuildTotalTributePoint() {}

    void SendLikeToAUser(const std::string& /*receiverPlayfabID*/,
                         const Callback<int>& /*onSuccess*/ = {},
                         const Callback<>& /*onError*/ = {}) {}
    void FetchOtherUserLike(const std::string& /*otherUserPlayfabID*/,
                            const Callback<int>& /*onSuccess*/ = {}) {}
    void FetchHistoryLiked(
        const Callback<const std::vector<PlayfabLikedPlayerData>&>& /*onComplete*/,
        const Callback<>& /*onError*/ = {}, bool /*deleteHistoryAfterFetch*/ = true) {}

protected:
    void LoadDataDone() {}
    void InitLeaderboard() {}
    void OnUserLevelUp(int /*level*/) {}

    bool _isAuthenticated = false;

private:
    bool _isPreventFetchFromServer = true;
    bool _isPreventSendToServer = false;
    PlayerIds othersPlayersIDsFetched;
};
