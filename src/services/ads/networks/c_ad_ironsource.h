/*
 * Declares an adapter that overrides the load, query and show steps and leaves the shared work to
 * NetworkAdapter. Its set-up record is reached through a checked cast, so a record of another
 * network's type counts as no record at all.
 */
#pragma once

#include <memory>
#include <string>

#include "services/ads/networks/network_adapter.h"
#include "services/ads/networks/network_data.h"

/// The IronSource adapter. Nothing is ever ready: the network would attach in the registrations,
/// in the loads and after each show's last step, and answer the readiness queries.
class CAdIronsource : public NetworkAdapter {
public:
    // Gives "" when the record is absent or is not a CAdIronsourceData.
    std::string IronsourceKey() const { return KeyOf(IronsourceData()); }

    void InitAds(std::shared_ptr<const CAdInitData> data,
                 Callback<bool> initCallback = {}) override;

    void LoadBanner() override;
    void ShowBanner(const std::string& where, int level) override;
    void HideBanner() override;
    void DestroyBanner();

    void LoadInterstitial() override;
    // Not a pure query: when the format is usable, each call also asks for a load.
    bool IsInterstitial() override;
    void ShowInterstitial(const std::string& where, int level,
                          const Callback<>& callbackSuccess = {},
                          const Callback<>& callbackFail = {}) override;

    void ShowVideoReward(const std::string& where, int level, bool showRewardInstead = true,
                         const Callback<>& callbackSuccess = {},
                         const Callback<>& callbackFail = {}) override;

protected:
    void InitSuccess() override;
    // Each registration begins by unregistering, so that repeating it does not add to what an
    // earlier one attached.
    void RegisterBannerEvent() override { UnregisterBannerEvents(); }
    void RegisterInterstitialEvent() override { UnregisterInterstitialEvents(); }
    void RegisterRewardEvent() override { UnregisterRewardedEvents(); }

private:
    const CAdIronsourceData* IronsourceData() const { return DataAs<CAdIronsourceData>(); }
    void InitAdQuality() {}
};
