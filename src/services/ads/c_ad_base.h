#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "services/ads/ad_records.h"
#include "services/callback.h"

struct CAdImpressionData;

/// What `AdsManager` asks of an ad network. The base offers no format; an adapter overrides those
/// that it has. A network's events would call `InitSuccess`, `InitFail` and the analytics hooks.
///
/// A readiness query may ask its network for a load, so none is `const`. `where` is the placement
/// that asks, and `level` the player's.
class CAdBase : public engine::Component {
public:
    /// The ad's type, and what it earned.
    static inline engine::Event<const std::string&, const CAdImpressionData&>
        onAddImpressionCallback;
    static inline engine::Event<> onOpenAdsShowCallback;
    /// True as a banner is shown, false as it is hidden.
    static inline engine::Event<bool> onBannerShowCallback;
    static inline engine::Event<> onInterstitialShowCallback;
    static inline engine::Event<> onRewardShowCallback;

    /// Null until `InitAds`.
    const CAdInitData* AdsData() const { return _initDatas.get(); }
    /// Whether a set-up record is held. The user's answer is in that record.
    bool IsConsent() const { return _initDatas != nullptr; }
    std::string_view UserId() const;
    bool IsDebug() const { return _initDatas && _initDatas->isDebug; }
    bool IsEnableReward() const { return IsActive(RewardData()); }
    bool IsEnableOpenAds() const { return IsActive(OpenData()); }

    virtual bool IsInitSuccess() const { return isInitSuccess; }
    virtual bool IsCanInit() const { return _initDatas != nullptr; }
    virtual void InitAds(std::shared_ptr<const CAdInitData> data, Callback<bool> initCallback = {});

    virtual bool IsBanner() { return false; }
    virtual void ShowBanner(const std::string& /*where*/, int /*level*/) {}
    virtual void HideBanner() {}
    virtual void LoadBanner() {}

    virtual void LoadInterstitial() {}
    virtual bool IsInterstitial() { return false; }
    virtual void ShowInterstitial(const std::string& /*where*/, int /*level*/,
                                  const Callback<>& /*callbackSuccess*/ = {},
                                  const Callback<>& /*callbackFail*/ = {}) {}

    virtual void LoadVideoReward() {}
    virtual bool IsVideoReward() { return false; }
    /// `showRewardInstead` lets an interstitial stand in for a video that is not ready.
    virtual void ShowVideoReward(const std::string& /*where*/, int /*level*/,
                                 bool /*showRewardInstead*/ = true,
                                 const Callback<>& /*callbackSuccess*/ = {},
                                 const Callback<>& /*callbackFail*/ = {}) {}

    virtual bool IsOpenAds() { return false; }
    virtual void LoadOpenAds() {}
    virtual void ShowOpenAds(const std::string& /*where*/, int /*level*/,
                             const Callback<>& /*callbackSuccess*/ = {},
                             const Callback<>& /*callbackFail*/ = {}) {}

    virtual bool IsNativeAds() { return false; }

protected:
    // Null without a set-up record, or when it lacks the unit.
    const CAdBannerData* BannerData() const { return Unit(&CAdInitData::bannerData); }
    const CAdInterstitialData* InterstitialData() const {
        return Unit(&CAdInitData::interstitialData);
    }
    const CAdRewardData* RewardData() const { return Unit(&CAdInitData::rewardData); }
    const CAdOpenData* OpenData() const { return Unit(&CAdInitData::openData); }

    bool IsEnableBanner() const { return IsActive(BannerData()); }
    bool IsEnableInterstitial() const { return IsActive(InterstitialData()); }

    virtual void InitSuccess() { isInitSuccess = true; }
    virtual void InitFail() {}

    /// Banner, interstitial and reward; not app-open.
    virtual void RegisterEvents();
    virtual void UnRegisterEvents() {}
    virtual void RegisterBannerEvent() {}
    virtual void UnregisterBannerEvents() {}
    virtual void RegisterInterstitialEvent() {}
    virtual void UnregisterInterstitialEvents() {}
    virtual void RegisterRewardEvent() {}
    virtual void UnregisterRewardedEvents() {}
    virtual void RegisterOpenAdEvents() {}
    virtual void UnRegisterOpenAdEvents() {}

    virtual void OpenAdsChangeStateShow() { onOpenAdsShowCallback.Raise(); }

    // The analytics hooks.
    void AdImpression(const std::string& adType, const CAdImpressionData& impressionData);
    void AdInterLoadFail();
    void AdInterLoadSuccess();
    void AdInterShow();
    void AdInterClick();
    void AdRewardLoadSuccess();
    void AdRewardLoadFail();
    void AdRewardClick();
    void AdRewardShowSuccess();
    void AdRewardShowFail();
    void AdRewardComplete();
    void AFInterShow() {}
    void AfInterDisplay() {}
    void AFRewardShow() {}
    void AfRewardDisplay() {}

    std::shared_ptr<const CAdInitData> _initDatas;
    bool isInitSuccess = false;
    Callback<bool> _initCallback;
    bool isLoadedBanner = false;
    bool isBannerShowing = false;
    /// When the last load of a banner started.
    std::optional<std::chrono::system_clock::time_point> loadBannerTime;
    Callback<> interstitialCallback;  ///< For when the interstitial closes.
    Callback<> rewardCallback;        ///< For when the video has earned its reward.
    bool isFinishVideo = true;        ///< No rewarded video is playing.

private:
    template <class T>
    const T* Unit(std::optional<T> CAdInitData::*format) const {
        if (!_initDatas) return nullptr;
        const std::optional<T>& unit = *_initDatas.*format;
        return unit ? &*unit : nullptr;
    }

    static bool IsActive(const CAdData* unit) { return unit && unit->isActive; }
};
