/*
 * Builds the set-up record for each network. The factories share Create, which fills in all four
 * units, and those with a key go through CreateInTestMode. The MAX factory then replaces or edits
 * units in the finished record.
 */
#include "services/ads/networks/network_data.h"

#include <string>
#include <utility>

#include "services/service_keys.h"

namespace {

// Works for a Data that derives from CAdInitData. The units are assigned here so that they exist,
// since later code may reach into them.
template <class Data>
std::shared_ptr<Data> Create(bool isConsent) {
    auto data = std::make_shared<Data>();
    data->isConsent = isConsent;
    data->bannerData = CAdBannerData();
    data->interstitialData = CAdInterstitialData();
    data->rewardData = CAdRewardData();
    data->openData = CAdOpenData();
    return data;
}

// Takes the key by value and moves it, so the record owns its own copy.
template <class Data>
std::shared_ptr<Data> CreateInTestMode(bool isConsent, std::string key) {
    auto data = Create<Data>(isConsent);
    data->isDebug = true;
    data->adKey = std::move(key);
    return data;
}

}  // namespace

std::shared_ptr<CAdmodData> CAdmodData::CreateVeltra(bool isConsent) {
    return Create<CAdmodData>(isConsent);
}

std::shared_ptr<CAdOrvikData> CAdOrvikData::CreateVeltra(bool isConsent) {
    return Create<CAdOrvikData>(isConsent);
}

std::shared_ptr<CAdIronsourceData> CAdIronsourceData::CreateVeltra(bool isConsent) {
    return CreateInTestMode<CAdIronsourceData>(isConsent, ServiceKeys::Load().ironsourceKey);
}

std::shared_ptr<CAdMaxMediationData> CAdMaxMediationData::CreateVeltra(bool isConsent) {
    auto data = Create<CAdMaxMediationData>(isConsent);
    const CAdData active{.isActive = true, .adId = ""};
    // Edits the unit that Create has filled in, so the banner keeps its default inactive state.
    data->bannerData->adId = "";
    // Each of the three units gets its own copy of active, so a later change to one does not reach
    // the others.
    data->interstitialData = CAdInterstitialData{active};
    data->rewardData = CAdRewardData{active};
    data->openData = CAdOpenData{active};
    return data;
}

std::shared_ptr<CAdGadsmeData> CAdGadsmeData::CreateVeltra(bool isConsent) {
    return CreateInTestMode<CAdGadsmeData>(isConsent, ServiceKeys::Load().gadsmeKey);
}
