#pragma once

#include <string>
#include <string_view>

#include "services/ads/c_ad_base.h"

/// The steps that the adapters of banners, interstitials and videos have in common.
class NetworkAdapter : public CAdBase {
public:
    // "" without the unit or its id.
    std::string BannerId() const { return IdOf(BannerData()); }
    std::string InterstitialId() const { return IdOf(InterstitialData()); }
    std::string RewardId() const { return IdOf(RewardData()); }

protected:
    /// The pause between a network's event and the callback that follows it.
    static constexpr float CALLBACK_DELAY = 0.1f;

    /// The set-up record when it is a `Data`, else null.
    template <class Data>
    const Data* DataAs() const {
        return dynamic_cast<const Data*>(AdsData());
    }
    static std::string KeyOf(const CAdInitData* data) { return data ? data->adKey : ""; }
    static std::string IdOf(const CAdData* unit) { return unit ? unit->adId.value_or("") : ""; }

    // Initialised, with the format enabled.
    bool CanUseBanner() const { return IsInitSuccess() && IsEnableBanner(); }
    bool CanUseInterstitial() const { return IsInitSuccess() && IsEnableInterstitial(); }
    bool CanUseReward() const { return IsInitSuccess() && IsEnableReward(); }

    /// Where a network would be started with the set-up record.
    void StartNetwork() {}

    /// An info line, in test mode only.
    void LogDebug(std::string_view text) const;

    void SetBannerShowing(bool showing, std::string_view debugText);
    void BeginInterstitial(const Callback<>& callbackSuccess);
    void BeginVideoReward(std::string_view debugText, const Callback<>& callbackSuccess);
    /// For a video that is not ready: an interstitial if one is allowed and ready, else failure.
    void FallBackFromVideoReward(const std::string& where, int level, bool showRewardInstead,
                                 const Callback<>& callbackSuccess, const Callback<>& callbackFail);

    /// Calls `rewardCallback` after `CALLBACK_DELAY`.
    engine::Routine OnWaitingReward();
};
