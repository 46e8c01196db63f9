#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/networks/network_adapter.h"
#include "services/ads/networks/network_data.h"

/// The Orvik Ads adapter. A format is ready once the network has reported its unit as loaded. The
/// network would attach by calling the `On...` handlers, and in the loads and shows.
class CAdOrvik : public NetworkAdapter {
public:
    std::string GameId() const { return KeyOf(AdOrvikData()); }
    bool IsTestMode() const { return false; }

    void InitAds(std::shared_ptr<const CAdInitData> data,
                 Callback<bool> initCallback = {}) override;

    void LoadBanner() override;
    bool IsBanner() override { return CanUseBanner() && isBannerLoaded; }
    bool IsInterstitial() override;
    bool IsVideoReward() override;

    void OnInitializationComplete();
    void OnOrvikAdsAdLoaded(const std::string& placementId);
    void OnOrvikAdsShowStart(const std::string& /*placementId*/) {}
    void OnOrvikAdsShowClick(const std::string& /*placementId*/) {}

protected:
    /// Does not call the init callback.
    void InitSuccess() override;

    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
    void OnBannerClicked() {}
    void OnBannerShown() {}
    void OnBannerHidden() {}
    /// Calls it after `CALLBACK_DELAY`.
    void ReloadAd(const Callback<>& callbackLoadAd);

private:
    const CAdOrvikData* AdOrvikData() const { return DataAs<CAdOrvikData>(); }
    bool IsLoaded(const std::string& placementId) const;
    static engine::Routine CallSoon(Callback<> callback);

    std::vector<std::string> loadedIds;
    bool isBannerLoaded = false;
};

namespace Veltra {
class OrvikAds : public engine::Component {};
}  // namespace Veltra
