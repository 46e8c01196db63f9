/*
 * Turns load and show requests into state changes, events and callbacks, each behind a check that
 * the adapter is initialised or the format ready. A show that is not ready asks for a load and
 * reports failure, or for a video may hand over to an interstitial. InitSuccess registers the
 * events, asks for the first loads and then answers the caller. The two routines do their work
 * after a pause, using the state they find at that moment.
 */
#include "services/ads/networks/c_ad_max_mediation.h"

void CAdMaxMediation::LoadBanner() {
    if (CanUseBanner()) LogDebug("Max Mediation > LoadBanner");
}

void CAdMaxMediation::ShowBanner(const std::string& /*where*/, int /*level*/) {
    if (CanUseBanner() && !isBannerShowing) SetBannerShowing(true, "Max Mediation > Show banner");
}

void CAdMaxMediation::HideBanner() {
    // Tests neither the format nor the current state, so hiding a banner that is already hidden
    // still raises the event with false.
    if (IsInitSuccess()) SetBannerShowing(false, "Max Mediation > Hide banner");
}

void CAdMaxMediation::LoadInterstitial() {
    if (CanUseInterstitial()) LogDebug("Max Mediation > Load Inter");
}

void CAdMaxMediation::ShowInterstitial(const std::string& /*where*/, int /*level*/,
                                       const Callback<>& callbackSuccess,
                                       const Callback<>& callbackFail) {
    if (IsInterstitial()) {
        LogDebug("Max Mediation > ShowInterstitial");
        BeginInterstitial(callbackSuccess);
    } else {
        CallIfSet(callbackFail);
        LoadInterstitial();
    }
}

void CAdMaxMediation::LoadVideoReward() {
    if (CanUseReward()) LogDebug("Max Mediation > Load Reward");
}

void CAdMaxMediation::ShowVideoReward(const std::string& where, int level, bool showRewardInstead,
                                      const Callback<>& callbackSuccess,
                                      const Callback<>& callbackFail) {
    if (IsVideoReward()) {
        return BeginVideoReward("Max Mediation > ShowRewardedVideo", callbackSuccess);
    }
    // The load is asked for before the fallback, so it happens whether the request ends in an
    // interstitial or in failure.
    LoadVideoReward();
    FallBackFromVideoReward(where, level, showRewardInstead, callbackSuccess, callbackFail);
}

void CAdMaxMediation::ShowOpenAds(const std::string& /*where*/, int /*level*/,
                                  const Callback<>& callbackSuccess,
                                  const Callback<>& callbackFail) {
    if (IsOpenAds()) return CallIfSet(callbackSuccess);
    LoadOpenAds();
    CallIfSet(callbackFail);
}

void CAdMaxMediation::InitSuccess() {
    CAdBase::InitSuccess();
    // Registration comes before the loads, so that handlers are in place when a load gives its
    // result.
    RegisterEvents();
    if (IsEnableInterstitial()) LoadInterstitial();
    if (IsEnableReward()) LoadVideoReward();
    if (IsEnableOpenAds()) LoadOpenAds();
    CallIfSet(_initCallback, true);
}

void CAdMaxMediation::RegisterEvents() {
    CAdBase::RegisterEvents();
    RegisterOpenAdEvents();
}

engine::Routine CAdMaxMediation::OnWaitingRewardInterstitial() {
    co_await engine::Delay(CALLBACK_DELAY);
    // The member is read after the pause, so a callback stored in the meantime is the one that
    // runs.
    CallIfSet(interstitialCallback);
}

engine::Routine CAdMaxMediation::OnWaitingLoadReward(double timeDelay) {
    co_await engine::Delay(static_cast<float>(timeDelay));
    // LoadVideoReward tests the format again, so a reward format switched off during the pause
    // gets no load.
    LoadVideoReward();
}
