#pragma once

#include <string>
#include <string_view>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "services/remote_config/c_remote_config_key.h"
#include "services/remote_config/pacing.h"
#include "services/remote_config/remote_value.h"

struct UserConsumeTrendType {
    static constexpr int RARELY_SPEND_GEM = 0;
    static constexpr int NORMAL_CONSUMER = 1;
    static constexpr int WHALE_CONSUME = 2;
};

/// The values that a remote service may tune. None is contacted, so they come from the settings
/// store or from their defaults. A service would answer through the four providers, and drive
/// `LoadAllRemoteConfigs`, the load flag and `LoadRemoteConfig`.
class CRemoteConfigManager {
public:
    static inline engine::Event<> OnLoadRemoteSuccess;

    static bool IsLoadRemoteConfig() { return *isLoadRemoteConfig; }
    static void SetIsLoadRemoteConfig(bool loaded) { *isLoadRemoteConfig = loaded; }

    /// Announces a finished load. What a subscriber throws is logged.
    static void LoadRemoteConfig(bool value);

    // The providers, each with its answer for "no value".
    static std::string GetStringValue(std::string_view /*key_remote*/) { return {}; }
    static bool GetBooleanValueValue(std::string_view /*key_remote*/) { return false; }
    static int GetIntValueValue(std::string_view /*key_remote*/) { return -1; }
    static double GetDoubleValueValue(std::string_view /*key_remote*/) { return -1; }

    static int CountAds() { return Get(countAds); }
    static void SetCountAds(int value) { countAds.Set(value); }

    static int UserConsumeTrendType() { return Get(_userConsumeTrendType); }
    static void SetUserConsumeTrendType(int value) { _userConsumeTrendType.Set(value); }

    static int Level_Not_Back_To_Main() { return Get(level_not_back_to_main); }
    static void SetLevel_Not_Back_To_Main(int value) { level_not_back_to_main.Set(value); }

    static int ShowButtonPause() { return Get(show_button_pause); }
    static void SetShowButtonPause(int value) { show_button_pause.Set(value); }

    static int InterAdShowAtLevel() { return Get(inter_ad_show_at_level); }
    static void SetInterAdShowAtLevel(int value) { inter_ad_show_at_level.Set(value); }

    static bool NoInternetPopupEnable() { return Get(no_internet_popup_enable); }
    static void SetNoInternetPopupEnable(bool value) { no_internet_popup_enable.Set(value); }

    static int ShowAppReviewAtLevel() { return Get(show_app_review_at_level); }
    static void SetShowAppReviewAtLevel(int value) { show_app_review_at_level.Set(value); }

    static bool AdaptiveBannerEnable() { return Get(adaptive_banner_enable); }
    static void SetAdaptiveBannerEnable(bool value) { adaptive_banner_enable.Set(value); }

    static CRemoteTimeDelayShowInter TimeDelayShowInter() { return Get(time_delay_show_inter); }
    static void SetTimeDelayShowInter(const CRemoteTimeDelayShowInter& value) {
        time_delay_show_inter.Set(value);
    }

    static CRemoteSpaceLevelShowInter SpaceLevelShowInter() { return Get(space_level_show_inter); }
    static void SetSpaceLevelShowInter(const CRemoteSpaceLevelShowInter& value) {
        space_level_show_inter.Set(value);
    }

    static float OriginalCustomerSpawnSpeed() { return Get(originalCustomerSpawnSpeed); }
    static void SetOriginalCustomerSpawnSpeed(float value) {
        originalCustomerSpawnSpeed.Set(value);
    }

    static bool IsPreventSwipeWhenOverdock() { return Get(is_prevent_swipe_when_overdock); }
    static void SetIsPreventSwipeWhenOverdock(bool value) {
        is_prevent_swipe_when_overdock.Set(value);
    }

protected:
    /// Stores whatever the providers answer, for every value but the consume trend.
    static void LoadAllRemoteConfigs();

private:
    using Key = CRemoteConfigKey;

    template <class T>
    static T Get(RemoteValue<T>& value) {
        return value.Get(*isLoadRemoteConfig);
    }

    static constexpr int CountAdsDefault = 1;
    static constexpr int UserConsumeTrendTypeDefault = ::UserConsumeTrendType::NORMAL_CONSUMER;
    static constexpr int level_not_back_to_mainDefault = 5;
    static constexpr int show_button_pauseDefault = 5;
    static constexpr int inter_ad_show_at_levelDefault = 2;
    static constexpr bool no_internet_popup_enableDefault = true;
    static constexpr int show_app_review_at_levelDefault = 8;
    static constexpr bool adaptive_banner_enableDefault = true;
    static constexpr float OriginalCustomerSpawnSpeedDefault = 1;
    static constexpr bool is_prevent_swipe_when_overdockDefault = false;

    static inline engine::Static<bool> isLoadRemoteConfig;
    static inline RemoteValue<int> countAds{Key::KEY_COUNT_ADS, CountAdsDefault};
    static inline RemoteValue<int> _userConsumeTrendType{Key::KEY_UserConsumeTrendType,
                                                         UserConsumeTrendTypeDefault};
    static inline RemoteValue<int> level_not_back_to_main{Key::KEY_level_not_back_to_main,
                                                          level_not_back_to_mainDefault};
    static inline RemoteValue<int> show_button_pause{Key::KEY_show_button_pause,
                                                     show_button_pauseDefault};
    static inline RemoteValue<int> inter_ad_show_at_level{Key::KEY_inter_ad_show_at_level,
                                                          inter_ad_show_at_levelDefault};
    static inline RemoteValue<bool> no_internet_popup_enable{Key::KEY_no_internet_popup_enable,
                                                             no_internet_popup_enableDefault};
    static inline RemoteValue<int> show_app_review_at_level{Key::KEY_show_app_review_at_level,
                                                            show_app_review_at_levelDefault};
    static inline RemoteValue<bool> adaptive_banner_enable{Key::KEY_adaptive_banner_enable,
                                                           adaptive_banner_enableDefault};
    static inline RemoteValue<CRemoteTimeDelayShowInter> time_delay_show_inter{
        Key::KEY_time_delay_show_inter, CRemoteTimeDelayShowInter::Default()};
    static inline RemoteValue<CRemoteSpaceLevelShowInter> space_level_show_inter{
        Key::KEY_space_level_show_inter, CRemoteSpaceLevelShowInter::NoConfig()};
    static inline RemoteValue<float> originalCustomerSpawnSpeed{
        Key::KEY_Original_Customer_Spawn_Speed, OriginalCustomerSpawnSpeedDefault};
    static inline RemoteValue<bool> is_prevent_swipe_when_overdock{
        Key::KEY_IS_PREVENT_SWIPE_WHEN_OVERDOCK, is_prevent_swipe_when_overdockDefault};
};
