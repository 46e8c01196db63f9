/*
 * Guards each banner change and routes show requests to either a show or a fallback. Banner state
 * changes go through SetBannerShowing, which also tells the listeners. The interstitial query asks
 * for a load and answers false, so a video request that falls back to an interstitial ends in
 * callbackFail. InitAds hands the set-up record to the base, and InitSuccess later reports to the
 * caller.
 */
#include "services/ads/networks/c_ad_ironsource.h"

#include <chrono>
#include <utility>

void CAdIronsource::InitAds(std::shared_ptr<const CAdInitData> data, Callback<bool> initCallback) {
    // Both arguments are moved into the base here, so code after this call must read the record
    // through AdsData and not through data.
    CAdBase::InitAds(std::move(data), std::move(initCallback));
    if (IsCanInit()) StartNetwork();
}

void CAdIronsource::LoadBanner() {
    LogDebug("IronSource > LoadBanner");
    loadBannerTime = std::chrono::system_clock::now();
}

void CAdIronsource::ShowBanner(const std::string& /*where*/, int /*level*/) {
    // A repeated call while the banner is up returns early, so listeners hear one event per change
    // and not one per call.
    if (!CanUseBanner() || isBannerShowing) return;
    SetBannerShowing(true, "IronSource > ShowBanner *** UseBanner: ");
}

void CAdIronsource::HideBanner() {
    if (!IsEnableBanner() || !isBannerShowing) return;
    SetBannerShowing(false, "IronSource > HideBanner *** UseBanner: ");
}

void CAdIronsource::DestroyBanner() {
    LogDebug("IronSource > DestroyBanner");
}

void CAdIronsource::LoadInterstitial() {
    LogDebug("IronSource > LoadInterstitial");
}

bool CAdIronsource::IsInterstitial() {
    if (CanUseInterstitial()) LoadInterstitial();
    return false;
}

void CAdIronsource::ShowInterstitial(const std::string& /*where*/, int /*level*/,
                                     const Callback<>& callbackSuccess,
                                     const Callback<>& callbackFail) {
    interstitialCallback = callbackSuccess;
    if (IsInterstitial()) {
        LogDebug("IronSource > ShowInterstitial");
        onInterstitialShowCallback.Raise();
    } else {
        // The caller hears of the failure before the next load is asked for.
        CallIfSet(callbackFail);
        LoadInterstitial();
    }
}

void CAdIronsource::ShowVideoReward(const std::string& where, int level, bool showRewardInstead,
                                    const Callback<>& callbackSuccess,
                                    const Callback<>& callbackFail) {
    if (IsVideoReward()) return BeginVideoReward("IronSource > ShowRewardedVideo", callbackSuccess);
    FallBackFromVideoReward(where, level, showRewardInstead, callbackSuccess, callbackFail);
}

void CAdIronsource::InitSuccess() {
    CAdBase::InitSuccess();
    RegisterEvents();
    LogDebug("Ironsource-> Init Success");
    // Runs last, so a caller that reacts at once finds the events already registered.
    CallIfSet(_initCallback, true);
}
