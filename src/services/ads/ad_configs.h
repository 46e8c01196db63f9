#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"

namespace Veltra {

/// The game's id at a network, and those of its units.
struct AdsId {
    std::string appid = "YOUR_APP_ID";
    std::string banner = "YOUR_PLACEMENT_ID";
    std::string instertitial = "YOUR_PLACEMENT_ID";
    std::string rewardVideo = "YOUR_PLACEMENT_ID";

    void Describe(engine::RecordFields& fields);
};

}  // namespace Veltra

/// The ad ids, from configs/ad_configs.json, which ships empty.
class AdConfigs : public engine::DataAsset<AdConfigs> {
public:
    Veltra::AdsId ANDROID;
    Veltra::AdsId IOS;
    Veltra::AdsId TEST;
    std::string ANDROID_APP_ID;
    std::string IOS_APP_ID;
    bool isTest = false;

    /// Loaded at first use, and again after it has been unloaded. Empty when the asset is missing.
    static engine::Ref<AdConfigs> Instance();

    const Veltra::AdsId& GetAdmodId() const { return isTest ? TEST : ANDROID; }
    const std::string& GetOrvikAdsID() const { return ANDROID_APP_ID; }

    void Describe(engine::RecordFields& fields);

private:
    static inline engine::Ref<AdConfigs> _instance;
};
