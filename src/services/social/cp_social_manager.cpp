/*
 * Handles remote switches, cached ids and group requests without sending anything, so each outcome
 * is settled before the call returns.
 */
#include "services/social/cp_social_manager.h"

void CPSocialManager::ReceiveRemoteConfig(std::string_view json) {
    // Parsing into a local means that a text which fails halfway leaves both members as they were.
    SocialServerRemote remote;
    try {
        engine::ReadJson(json, remote);
    } catch (const engine::RecordError&) {
        return;
    }
    _isPreventFetchFromServer = remote._isPreventFetchFromServer;
    _isPreventSendToServer = remote._isPreventSendToServer;
}

void CPSocialManager::FetchOtherUserID(const Callback<const PlayerIds&>& onSuccess) const {
    if (!othersPlayersIDsFetched.empty()) CallIfSet(onSuccess, othersPlayersIDsFetched);
}

void CPSocialManager::ApplyToGroup(const std::string& /*groupId*/,
                                   const Callback<bool>& /*onSuccess*/,
                                   const Callback<>& onErrorClient) {
    CallIfSet(onErrorClient);
}
