/*
 * Tracks which ad units the network has reported as loaded and answers readiness from that list.
 * Control starts in InitAds, continues in OnInitializationComplete and reaches InitSuccess, which
 * asks for the first interstitial and video. The banner has a flag of its own instead of a list
 * entry.
 */
#include "services/ads/networks/c_ad_orvik.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

void CAdOrvik::InitAds(std::shared_ptr<const CAdInitData> data, Callback<bool> initCallback) {
    CAdBase::InitAds(std::move(data), std::move(initCallback));
    if (IsCanInit()) StartNetwork();
}

void CAdOrvik::LoadBanner() {
    // Clears the flag so that IsBanner answers false until OnBannerLoaded sets it again.
    if (CanUseBanner()) isBannerLoaded = false;
}

bool CAdOrvik::IsInterstitial() {
    if (!CanUseInterstitial()) return false;
    if (IsLoaded(InterstitialId())) return true;
    // A miss asks for a load, so a caller that polls will find the ad once its id is reported.
    LoadInterstitial();
    return false;
}

bool CAdOrvik::IsVideoReward() {
    if (!CanUseReward()) return false;
    if (IsLoaded(RewardId())) return true;
    LoadVideoReward();
    return false;
}

void CAdOrvik::OnInitializationComplete() {
    engine::log::Info("Orvik Ads initialization complete.");
    InitSuccess();
}

void CAdOrvik::OnOrvikAdsAdLoaded(const std::string& placementId) {
    // A second report of the same id leaves the list unchanged, so it holds no duplicates.
    if (!IsLoaded(placementId)) loadedIds.push_back(placementId);
}

void CAdOrvik::InitSuccess() {
    CAdBase::InitSuccess();
    LoadInterstitial();
    LoadVideoReward();
}

void CAdOrvik::OnBannerLoaded() {
    isBannerLoaded = true;
    engine::log::Info("Banner loaded");
}

void CAdOrvik::OnBannerError(const std::string& message) {
    engine::log::Info("Banner Error: {}", message);
}

void CAdOrvik::ReloadAd(const Callback<>& callbackLoadAd) {
    StartRoutine(CallSoon(callbackLoadAd));
}

bool CAdOrvik::IsLoaded(const std::string& placementId) const {
    return std::find(loadedIds.begin(), loadedIds.end(), placementId) != loadedIds.end();
}

// Takes the callback by value because the routine outlives the call that starts it; a reference
// could dangle by the time the pause ends.
engine::Routine CAdOrvik::CallSoon(Callback<> callback) {
    co_await engine::Delay(CALLBACK_DELAY);
    CallIfSet(callback);
}
