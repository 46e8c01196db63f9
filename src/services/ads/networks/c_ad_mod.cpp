/*
 * Answers show requests by way of readiness queries that also ask for a load. For interstitials
 * and videos the answer is false, so a request ends in callbackFail, after a video has tried the
 * interstitial in its place. InitSuccess asks for the first loads and then reports to the caller.
 */
#include "services/ads/networks/c_ad_mod.h"

void CAdMod::LoadInterstitial() {
    if (CanUseInterstitial()) LogDebug("Loading interstitial ad.");
}

bool CAdMod::IsInterstitial() {
    // Polling this query is enough to keep asking for an ad, but before initialisation, or with
    // the format off, it does nothing.
    if (CanUseInterstitial()) LoadInterstitial();
    return false;
}

void CAdMod::ShowInterstitial(const std::string& /*where*/, int /*level*/,
                              const Callback<>& callbackSuccess, const Callback<>& callbackFail) {
    if (IsInterstitial()) return BeginInterstitial(callbackSuccess);
    LoadInterstitial();
    CallIfSet(callbackFail);
}

bool CAdMod::IsVideoReward() {
    if (CanUseReward()) LoadVideoReward();
    return false;
}

void CAdMod::ShowVideoReward(const std::string& where, int level, bool showRewardInstead,
                             const Callback<>& callbackSuccess, const Callback<>& callbackFail) {
    if (IsVideoReward()) return BeginVideoReward("Admob > ShowRewardedVideo", callbackSuccess);
    FallBackFromVideoReward(where, level, showRewardInstead, callbackSuccess, callbackFail);
}

void CAdMod::ShowOpenAds(const std::string& /*where*/, int /*level*/,
                         const Callback<>& callbackSuccess, const Callback<>& callbackFail) {
    // Exactly one of the two callbacks is chosen, and an unset one is skipped.
    CallIfSet(IsOpenAds() ? callbackSuccess : callbackFail);
}

void CAdMod::InitSuccess() {
    CAdBase::InitSuccess();
    LoadBanner();
    // Needs no test here, since LoadInterstitial checks the format itself.
    LoadInterstitial();
    LoadVideoReward();
    CallIfSet(_initCallback, true);
}

void CAdMod::CreateBannerView() {
    if (!CanUseBanner()) return;
    LogDebug("Creating banner view.");
    RegisterBannerEvent();
    LogDebug("Banner view created.");
}
