/*
 * Holds the steps shared by the network adapters: each stores its state first and raises its event
 * last, so a listener that reads the adapter sees the new values.
 */
#include "services/ads/networks/network_adapter.h"

#include "engine/log/log.h"

void NetworkAdapter::LogDebug(std::string_view text) const {
    // The text is passed as an argument and not as the format, so braces in it are printed as they
    // are.
    if (IsDebug()) engine::log::Info("{}", text);
}

void NetworkAdapter::SetBannerShowing(bool showing, std::string_view debugText) {
    LogDebug(debugText);
    isBannerShowing = showing;
    onBannerShowCallback.Raise(showing);
}

void NetworkAdapter::BeginInterstitial(const Callback<>& callbackSuccess) {
    interstitialCallback = callbackSuccess;
    onInterstitialShowCallback.Raise();
}

void NetworkAdapter::BeginVideoReward(std::string_view debugText,
                                      const Callback<>& callbackSuccess) {
    LogDebug(debugText);
    rewardCallback = callbackSuccess;
    // Clears the mark left by an earlier video, so that it cannot count for this one.
    isFinishVideo = false;
    onRewardShowCallback.Raise();
}

void NetworkAdapter::FallBackFromVideoReward(const std::string& where, int level,
                                             bool showRewardInstead,
                                             const Callback<>& callbackSuccess,
                                             const Callback<>& callbackFail) {
    // The flag is tested first because some adapters ask for a load inside IsInterstitial; with
    // showRewardInstead false the request goes straight to callbackFail.
    if (showRewardInstead && IsInterstitial()) {
        ShowInterstitial(where, level, callbackSuccess, callbackFail);
    } else {
        CallIfSet(callbackFail);
    }
}

engine::Routine NetworkAdapter::OnWaitingReward() {
    co_await engine::Delay(CALLBACK_DELAY);
    CallIfSet(rewardCallback);
}
