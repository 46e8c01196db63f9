#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "services/ads/networks/network_adapter.h"
#include "services/ads/networks/network_data.h"

/// The AdMob adapter. Nothing is ever ready: the network would attach in the loads and after each
/// show's last step, and answer the readiness queries.
class CAdMod : public NetworkAdapter {
public:
    static inline engine::Static<std::vector<std::string>> TestDeviceIds;

    std::string AdmobKey() const { return KeyOf(AdmobData()); }
    std::string OpenAdId() const { return IdOf(OpenData()); }

    void LoadInterstitial() override;
    bool IsInterstitial() override;
    void ShowInterstitial(const std::string& where, int level,
                          const Callback<>& callbackSuccess = {},
                          const Callback<>& callbackFail = {}) override;

    bool IsVideoReward() override;
    void ShowVideoReward(const std::string& where, int level, bool showRewardInstead = true,
                         const Callback<>& callbackSuccess = {},
                         const Callback<>& callbackFail = {}) override;

    void ShowOpenAds(const std::string& where, int level, const Callback<>& callbackSuccess = {},
                     const Callback<>& callbackFail = {}) override;

    void DestroyAd() {}
    void DestroyRewardAd() {}

protected:
    /// How long a loaded ad stays good.
    static constexpr std::chrono::hours TIMEOUT{4};

    void InitSuccess() override;
    void RegisterBannerEvent() override { UnregisterBannerEvents(); }
    void CreateBannerView();
    void DestroyInterstitial() {}

    std::optional<std::chrono::system_clock::time_point> _expireTime;

private:
    const CAdmodData* AdmobData() const { return DataAs<CAdmodData>(); }
};
