/*
 * Names the fields of the ad records for loading, and keeps a shared reference to the loaded
 * configuration.
 */
#include "services/ads/ad_configs.h"

#include "engine/assets/resources.h"

void Veltra::AdsId::Describe(engine::RecordFields& fields) {
    fields.Add("appid", appid);
    fields.Add("banner", banner);
    fields.Add("instertitial", instertitial);
    fields.Add("rewardVideo", rewardVideo);
}

engine::Ref<AdConfigs> AdConfigs::Instance() {
    // A failed load leaves `_instance` empty, so nothing remembers the failure and the next call
    // asks the resources again.
    if (!_instance) {
        _instance = engine::Resources::Get().Load<AdConfigs>("Games/Configs/AdConfigs").get();
    }
    return _instance;
}

void AdConfigs::Describe(engine::RecordFields& fields) {
    fields.Add("ANDROID", ANDROID);
    fields.Add("IOS", IOS);
    fields.Add("TEST", TEST);
    fields.Add("ANDROID_APP_ID", ANDROID_APP_ID);
    fields.Add("IOS_APP_ID", IOS_APP_ID);
    fields.Add("isTest", isTest);
}
