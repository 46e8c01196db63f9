#pragma once

/// Each remote value's key, both at the service and in the settings store.
struct CRemoteConfigKey {
    static constexpr const char* KEY_IS_PREVENT_SWIPE_WHEN_OVERDOCK =
        "Is_Prevent_Swipe_When_Overdock";
    static constexpr const char* KEY_COUNT_ADS = "Count_Ads";
    static constexpr const char* KEY_UserConsumeTrendType = "UserConsumeTrendType";
    static constexpr const char* KEY_level_not_back_to_main = "level_not_back_to_main";
    static constexpr const char* KEY_show_button_pause = "show_button_pause";
    static constexpr const char* KEY_inter_ad_show_at_level = "inter_ad_show_at_level";
    static constexpr const char* KEY_no_internet_popup_enable = "no_internet_popup_enable";
    static constexpr const char* KEY_show_app_review_at_level = "show_app_review_at_level";
    static constexpr const char* KEY_adaptive_banner_enable = "adaptive_banner_enable";
    static constexpr const char* KEY_time_delay_show_inter = "time_delay_show_inter";
    static constexpr const char* KEY_space_level_show_inter = "space_level_show_inter";
    static constexpr const char* KEY_Original_Customer_Spawn_Speed =
        "Original_Customer_Spawn_Speed";
};
