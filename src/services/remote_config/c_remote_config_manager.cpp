#include "services/remote_config/c_remote_config_manager.h"

#include "engine/log/log.h"

void CRemoteConfigManager::LoadRemoteConfig(bool /*value*/) {
    engine::log::Error("Load Remote Config Success");
    engine::log::Guarded([] { OnLoadRemoteSuccess.Raise(); });
}

void CRemoteConfigManager::LoadAllRemoteConfigs() {
    SetCountAds(GetIntValueValue(Key::KEY_COUNT_ADS));
    SetLevel_Not_Back_To_Main(GetIntValueValue(Key::KEY_level_not_back_to_main));
    SetShowButtonPause(GetIntValueValue(Key::KEY_show_button_pause));
    SetInterAdShowAtLevel(GetIntValueValue(Key::KEY_inter_ad_show_at_level));
    SetNoInternetPopupEnable(GetBooleanValueValue(Key::KEY_no_internet_popup_enable));
    SetShowAppReviewAtLevel(GetIntValueValue(Key::KEY_show_app_review_at_level));
    SetAdaptiveBannerEnable(GetBooleanValueValue(Key::KEY_adaptive_banner_enable));
    SetIsPreventSwipeWhenOverdock(GetBooleanValueValue(Key::KEY_IS_PREVENT_SWIPE_WHEN_OVERDOCK));
    SetTimeDelayShowInter(
        CRemoteTimeDelayShowInter::Create(GetStringValue(Key::KEY_time_delay_show_inter)));
    SetSpaceLevelShowInter(
        CRemoteSpaceLevelShowInter::Create(GetStringValue(Key::KEY_space_level_show_inter)));
    SetOriginalCustomerSpawnSpeed(
        static_cast<float>(GetDoubleValueValue(Key::KEY_Original_Customer_Spawn_Speed)));
    engine::log::Info("OriginalCustomerSpawnSpeed {}", OriginalCustomerSpawnSpeed());
}
