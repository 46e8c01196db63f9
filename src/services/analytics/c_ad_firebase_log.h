/*
 * Gathers the event names as compile-time constants, so that senders share one spelling. Each
 * value is its constant's name in lower case. The prefixes differ between groups (ad_inter,
 * ads_reward, af_inters), so a name cannot be worked out from another group's pattern.
 */
#pragma once

/// Names of the analytics events about advertisements.
struct CAdFirebaseLog {
    // These are plain character pointers: comparing two with == compares addresses, so wrap one in
    // a string_view to compare the text.
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
    static constexpr const char* AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* ADS_REWARD_LOAD = "ads_reward_load";
    static constexpr const char* ADS_REWARD_LOAD_FAIL = "ads_reward_load_fail";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* AF_INTERS_SHOW = "af_inters_show";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_SHOW = "af_rewarded_show";
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_displayed";
};
