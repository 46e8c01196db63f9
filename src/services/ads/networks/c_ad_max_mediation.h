#pragma once

#include <string>

#include "services/ads/networks/network_adapter.h"
#include "services/ads/networks/network_data.h"

/// The MAX adapter. Nothing is ever ready: the network would attach in the registrations, in the
/// loads and after each show's last step, answer the readiness queries, and start the routines.
class CAdMaxMediation : public NetworkAdapter {
public:
    std::string MaxMediationKey() const { return KeyOf(MaxMediationData()); }
    std::string AppOpenAdUnitId() const { return IdOf(OpenData()); }

    void LoadBanner() override;
    void ShowBanner(const std::string& where, int level) override;
    void HideBanner() override;

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& where, int level,
                          const Callback<>& callbackSuccess = {},
                          const Callback<>& callbackFail = {}) override;

    void LoadVideoReward() override;
    void ShowVideoReward(const std::string& where, int level, bool showRewardInstead = true,
                         const Callback<>& callbackSuccess = {},
                         const Callback<>& callbackFail = {}) override;

    void ShowOpenAds(const std::string& where, int level, const Callback<>& callbackSuccess = {},
                     const Callback<>& callbackFail = {}) override;

protected:
    void InitSuccess() override;
    void RegisterEvents() override;
    void RegisterBannerEvent() override { UnregisterBannerEvents(); }
    void RegisterInterstitialEvent() override { UnregisterInterstitialEvents(); }
    void RegisterRewardEvent() override { UnregisterRewardedEvents(); }
    void RegisterOpenAdEvents() override { UnRegisterOpenAdEvents(); }

    /// Calls `interstitialCallback` after `CALLBACK_DELAY`.
    engine::Routine OnWaitingRewardInterstitial();
    /// Asks for a video after `timeDelay` seconds.
    engine::Routine OnWaitingLoadReward(double timeDelay);

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

private:
    const CAdMaxMediationData* MaxMediationData() const { return DataAs<CAdMaxMediationData>(); }
};
