/*
 * Passes requests for ads to the first adapter that reports the format ready, and holds
 * interstitials back for a while after an ad. Adapters arrive late: a network coming up leads to
 * the consent wrapper, whose callbacks create them and append them to `ads`. Until then every
 * request finds no adapter. The order of appending is the order of preference, so it also depends
 * on which callback comes first.
 */
#include "services/ads/ads_manager.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "services/ads/networks/c_ad_gadsme.h"
#include "services/ads/networks/c_ad_ironsource.h"
#include "services/ads/networks/c_ad_max_mediation.h"
#include "services/ads/networks/c_ad_mod.h"
#include "services/ads/networks/c_ad_orvik.h"
#include "services/consent/veltra_ump.h"
#include "services/network/internet_manager.h"
#include "services/remote_config/c_remote_config_manager.h"

namespace {

constexpr float VIDEO_RETRY_SECONDS = 2;

// Puts the adapter on a child object of its own and sets it up at once, with a record that already
// carries the user's answer. `Data` must be the record type that this adapter expects.
template <class Adapter, class Data>
Adapter& CreateAdapter(engine::SceneObject& parent, std::string name, bool isConsent) {
    auto& adapter = parent.AddChild(std::move(name)).Add<Adapter>();
    adapter.InitAds(Data::CreateVeltra(isConsent));
    return adapter;
}

}  // namespace

void AdsManager::ShowBanner() {
    if (CAdBase* ad = GetReadyBanner()) ad->ShowBanner("default", UserLevel());
}

// Every adapter is told to hide, since the manager does not note which one showed the banner.
void AdsManager::HideBanner() {
    // A copy: whoever hears that a banner is hidden may add adapters.
    for (const engine::Ref<CAdBase>& ad : std::vector(ads)) {
        if (ad) ad->HideBanner();
    }
}

void AdsManager::ShowInterstitial(const std::string& where, Callback<> callback) {
    // A request during the cooldown ends here, before any adapter is queried or the event is
    // raised.
    if (timeInterstitial > 0) return;
    CAdBase* ad = GetReadyInterstitial();
    if (!ad) return;

    onInterstitialShowCallback.Raise(where);
    ad->ShowInterstitial(where, UserLevel(),
                         [self = engine::Ref(this), callback = std::move(callback)] {
                             // The cooldown starts before the caller is told, so a callback that
                             // asks for another interstitial straight away is refused. `self` is
                             // checked because the manager may be gone by then, yet the caller is
                             // still told.
                             if (self) self->timeInterstitial = TIME_INTERSTITIAL;
                             CallIfSet(callback);
                         });
}

void AdsManager::ShowVideoReward(const std::string& where, const Callback<bool>& callback) {
    onRewardAdsShowCallback.Raise(where);
    if (CAdBase* ad = GetReadyReward()) return ShowRewardAds(ad, where, callback);
    StartRoutine(RequestVideoAds(where, callback));
}

void AdsManager::ShowOpenAds(const std::string& where, const Callback<>& callbackSuccess,
                             const Callback<>& callbackFail) {
    if (CAdBase* ad = GetReadyOpenAds()) {
        ad->ShowOpenAds(where, UserLevel(), callbackSuccess, callbackFail);
    }
}

void AdsManager::ShowConsentForm(bool isConsent) {
    ads.emplace_back(
        CreateAdapter<CAdIronsource, CAdIronsourceData>(Owner(), "ironsource_ads", isConsent));
    ads.emplace_back(CreateAdapter<CAdMaxMediation, CAdMaxMediationData>(
        Owner(), "max_mediation_ads", isConsent));
    // It offers none of the formats, so it is not listed.
    CreateAdapter<CAdGadsme, CAdGadsmeData>(Owner(), "g_ad_me_ads", isConsent);
}

void AdsManager::OnChangeNetwork(bool isNetwork) {
    if (!isNetwork) return;
    // The consent wrapper keeps these beyond this component's life.
    const engine::Ref self(this);
    // Each callback checks `self` before use, so an answer that comes after the manager has gone
    // does nothing.
    VeltraUMP::ShowConsentForm(
        [self](bool answer) {
            if (self) self->ShowConsentForm(answer);
        },
        [self] {
            if (self) self->InitAdMob();
        },
        [self] {
            if (self) self->ShowPopupATT();
        });
}

void AdsManager::OnEnable() {
    Listen(this, InternetManager::internetCallback, &AdsManager::OnChangeNetwork);
    Listen(this, CRemoteConfigManager::OnLoadRemoteSuccess, &AdsManager::OnRemoteConfigSuccess);
}

void AdsManager::OnUpdate() {
    // The last step may carry the value below zero: 0.010 left less a frame of 0.016 gives -0.006.
    // That is why the tests are for `> 0` and not for equality.
    if (timeInterstitial > 0) timeInterstitial -= engine::Clock::Get().Delta();
}

bool AdsManager::isConsent() const {
    return VeltraUMP::isConsent();
}

CAdBase* AdsManager::FirstReady(bool (CAdBase::*isReady)()) {
    for (const engine::Ref<CAdBase>& ad : ads) {
        // The call through the member pointer is still virtual, so the adapter's own override
        // answers. The search stops at the first yes; since a query may start a load, the adapters
        // after that one are not prompted to load.
        if (ad && (*ad.*isReady)()) return ad.Get();
    }
    return nullptr;
}

void AdsManager::ShowRewardAds(CAdBase* ad, const std::string& where,
                               const Callback<bool>& callback) {
    if (!ad) return;
    // The lambdas hold copies of `callback`, because the reference may not outlive this call while
    // the video runs on. Here the caller hears of the reward before the cooldown is set.
    const auto success = [self = engine::Ref(this), callback] {
        CallIfSet(callback, true);
        if (self) self->timeInterstitial = TIME_INTERSTITIAL;
    };
    const auto fail = [callback] { CallIfSet(callback, false); };
    ad->ShowVideoReward(where, UserLevel(), /*showRewardInstead=*/true, success, fail);
}

// The parameters are taken by value because the routine runs on after its caller has returned,
// when references could dangle. Readiness is asked anew after the wait; if there is still no
// video, `ShowRewardAds` gets null and the request ends without a callback.
engine::Routine AdsManager::RequestVideoAds(std::string where, Callback<bool> callback) {
    co_await engine::EndOfFrame();
    co_await engine::Delay(VIDEO_RETRY_SECONDS);
    ShowRewardAds(GetReadyReward(), where, callback);
}

void AdsManager::InitAdMob() {
    // This callback brings no answer with it, so consent is read from the wrapper at this moment.
    ads.emplace_back(CreateAdapter<CAdMod, CAdmodData>(Owner(), "admob_ads", isConsent()));
    ads.emplace_back(CreateAdapter<CAdOrvik, CAdOrvikData>(Owner(), "orvik_ads", isConsent()));
}

void AdsManager::ShowPopupATT() {
    engine::log::Error("SHOW ATT TRACKING");
}
