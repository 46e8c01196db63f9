#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "services/ads/c_ad_base.h"
#include "services/callback.h"

/// The one door to advertisements. Each request goes to the first adapter that has its format
/// ready, and a request that is dropped calls no callback.
///
/// The adapters are made only when `VeltraUMP` calls back. With no consent service it never does,
/// so no ad is ever shown.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    /// Seconds without interstitials that follow an interstitial or a rewarded video.
    static constexpr float TIME_INTERSTITIAL = 30;

    /// The placement, just before an interstitial is shown.
    static inline engine::Event<const std::string&> onInterstitialShowCallback;
    /// The placement, at every request for a rewarded video, ready or not.
    static inline engine::Event<const std::string&> onRewardAdsShowCallback;

    void ShowBanner();
    void HideBanner();

    bool IsInterstitialLoaded() { return GetReadyInterstitial() != nullptr; }
    void ShowInterstitial(const std::string& where, Callback<> callback = {});

    bool HaveVideoAD() { return GetReadyReward() != nullptr; }
    /// `callback` hears whether the reward was earned. With no video ready it tries once more,
    /// two seconds later.
    void ShowVideoReward(const std::string& where, const Callback<bool>& callback = {});

    bool IsReadyOpenAds() { return GetReadyOpenAds() != nullptr; }
    void ShowOpenAds(const std::string& where, const Callback<>& callbackSuccess = {},
                     const Callback<>& callbackFail = {});

    /// Makes the adapters that take the user's answer. Each call makes a further set.
    void ShowConsentForm(bool isConsent);
    void ShowPrivacyOptionForm() {}
    bool IsRequirePrivacyOptionForm() const { return false; }

protected:
    virtual void OnChangeNetwork(bool isNetwork);

    /// In order of preference. Each lives on a child object.
    std::vector<engine::Ref<CAdBase>> ads;

private:
    void OnEnable() override;
    void OnUpdate() override;

    int UserLevel() const { return 1; }
    bool isConsent() const;
    float GetTimeInterstitialAds() const { return TIME_INTERSTITIAL; }

    CAdBase* GetReadyBanner() { return FirstReady(&CAdBase::IsBanner); }
    CAdBase* GetReadyInterstitial() { return FirstReady(&CAdBase::IsInterstitial); }
    CAdBase* GetReadyReward() { return FirstReady(&CAdBase::IsVideoReward); }
    CAdBase* GetReadyOpenAds() { return FirstReady(&CAdBase::IsOpenAds); }
    CAdBase* FirstReady(bool (CAdBase::*isReady)());

    void ShowRewardAds(CAdBase* ad, const std::string& where, const Callback<bool>& callback);
    engine::Routine RequestVideoAds(std::string where, Callback<bool> callback);

    void InitAdMob();
    void ShowPopupATT();
    void OnRemoteConfigSuccess() {}

    float timeInterstitial = 0;  ///< The cooldown still to run.
};
