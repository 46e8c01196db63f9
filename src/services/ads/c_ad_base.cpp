/*
 * Holds what the ad adapters share: the set-up record and the reporting of what happens to an ad.
 * An adapter calls the hooks from its network's events; most log a single analytics event and
 * change no state here.
 */
#include "services/ads/c_ad_base.h"

#include <utility>

#include "platform/application_info.h"
#include "services/analytics/c_ad_firebase_log.h"
#include "services/analytics/log_game_analytics.h"

std::string_view CAdBase::UserId() const {
    return platform::PackageId();
}

// Only stores its arguments: the callback is not called and `isInitSuccess` stays as it was. From
// here on the base's `AdsData` and `IsConsent` see the record, if `data` is not null.
void CAdBase::InitAds(std::shared_ptr<const CAdInitData> data, Callback<bool> initCallback) {
    _initDatas = std::move(data);
    _initCallback = std::move(initCallback);
}

// These calls are virtual, so an adapter overrides just the formats it has and the others do
// nothing.
void CAdBase::RegisterEvents() {
    RegisterBannerEvent();
    RegisterInterstitialEvent();
    RegisterRewardEvent();
}

// The impression is logged before listeners are told, so the log entry does not depend on what
// they do.
void CAdBase::AdImpression(const std::string& adType, const CAdImpressionData& impressionData) {
    LogGameAnalytics::LogAdView(CAdFirebaseLog::AD_IMPRESSION, impressionData);
    onAddImpressionCallback.Raise(adType, impressionData);
}

void CAdBase::AdInterLoadFail() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::AD_INTER_LOAD_FAIL);
}

void CAdBase::AdInterLoadSuccess() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::AD_INTER_LOAD_SUCCESS);
}

void CAdBase::AdInterShow() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::AD_INTER_SHOW);
}

void CAdBase::AdInterClick() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::AD_INTER_CLICK);
}

void CAdBase::AdRewardLoadSuccess() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_LOAD);
}

void CAdBase::AdRewardLoadFail() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_LOAD_FAIL);
}

void CAdBase::AdRewardClick() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_CLICK);
}

// Showing and completing are logged as separate events; this one does not imply
// `AdRewardComplete`.
void CAdBase::AdRewardShowSuccess() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_SHOW_SUCCESS);
}

void CAdBase::AdRewardShowFail() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_SHOW_FAIL);
}

void CAdBase::AdRewardComplete() {
    LogGameAnalytics::LogEvent(CAdFirebaseLog::ADS_REWARD_COMPLETE);
}
