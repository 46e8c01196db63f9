/*
 * Checks where a remote value comes from: the built-in default, the settings store or, after a
 * load, a cached copy. Plain values are compared as one line of text and pacing tables as JSON, so
 * a mix-up between fields shows at once. Restart ends the run, which separates what is stored from
 * what lives only in memory.
 */
#include <stdexcept>

#include "services/remote_config/c_remote_config_manager.h"
#include "services/remote_config/remote_configs_manager.h"
#include "services/service_fixture.h"

namespace {

using engine::Settings;
using engine::ToJson;
using support::Lines;
using RemoteConfigTest = support::ServiceFixture;

// Makes the protected load callable, so it can be tested without a real fetch.
struct Remote : CRemoteConfigManager {
    using CRemoteConfigManager::LoadAllRemoteConfigs;
};

constexpr const char* DEFAULT_TIME =
    R"({"_data":[{"time":180,"levelStart":3,"levelEnd":2147483647}]})";
// The tests tell this table from the empty one: a value that was never stored gives the empty
// table, and unreadable text gives this one.
constexpr const char* DEFAULT_SPACE =
    R"({"_data":[{"space":2,"levelStart":0,"levelEnd":2147483647}]})";
constexpr const char* NO_PACING = R"({"_data":[]})";

// Expected strings depend on this order. The last value comes from the other manager.
std::string PlainValues() {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", Remote::CountAds(),
                       Remote::UserConsumeTrendType(), Remote::Level_Not_Back_To_Main(),
                       Remote::ShowButtonPause(), Remote::InterAdShowAtLevel(),
                       Remote::NoInternetPopupEnable(), Remote::ShowAppReviewAtLevel(),
                       Remote::AdaptiveBannerEnable(), Remote::OriginalCustomerSpawnSpeed(),
                       Remote::IsPreventSwipeWhenOverdock(), RemoteConfigsManager::UserType());
}

TEST_F(RemoteConfigTest, AFreshInstallAnswersTheDefaults) {
    EXPECT_EQ(PlainValues(), "1 1 5 5 2 true 8 true 1 false 0");
    EXPECT_EQ(ToJson(Remote::TimeDelayShowInter()), DEFAULT_TIME);
    // The two tables differ when nothing is stored: the delay falls back to its default range, the
    // spacing to an empty list.
    EXPECT_EQ(ToJson(Remote::SpaceLevelShowInter()), NO_PACING);
}

TEST_F(RemoteConfigTest, EachValueIsReadFromItsOwnKeyAndOnlyOneMeansTrue) {
    // The numbers are all different, so two swapped keys would be noticed. The 2 for the popup
    // must read as false, because only 1 is true.
    const std::pair<const char*, int> stored[] = {{"Count_Ads", 11},
                                                  {"UserConsumeTrendType", 12},
                                                  {"level_not_back_to_main", 13},
                                                  {"show_button_pause", 14},
                                                  {"inter_ad_show_at_level", 15},
                                                  {"no_internet_popup_enable", 2},
                                                  {"show_app_review_at_level", 16},
                                                  {"adaptive_banner_enable", 0},
                                                  {"Is_Prevent_Swipe_When_Overdock", 1},
                                                  {"Key_User_Type", 17}};
    for (const auto& [key, value] : stored) {
        Settings::Get().SetInt(key, value);
    }
    Settings::Get().SetFloat("Original_Customer_Spawn_Speed", 2.5f);
    EXPECT_EQ(PlainValues(), "11 12 13 14 15 false 16 false 2.5 true 17");
}

TEST_F(RemoteConfigTest, WhatIsSetOutlivesTheRun) {
    // The folder is set before restarting, so that the new run keeps its settings there for the
    // next one to read.
    config.dataFolder = assets.Path() / "data";
    Restart();
    Remote::SetNoInternetPopupEnable(false);
    Remote::SetOriginalCustomerSpawnSpeed(0.5f);
    // Stores the default table explicitly, so the next run returns it instead of the empty list
    // given when nothing is stored.
    Remote::SetSpaceLevelShowInter(CRemoteSpaceLevelShowInter::Default());
    RemoteConfigsManager::SetUserType(3);

    Restart();
    EXPECT_EQ(PlainValues(), "1 1 5 5 2 false 8 true 0.5 false 3");
    EXPECT_EQ(Settings::Get().GetString("space_level_show_inter"), DEFAULT_SPACE);
    EXPECT_EQ(ToJson(Remote::SpaceLevelShowInter()), DEFAULT_SPACE);
}

TEST_F(RemoteConfigTest, AfterALoadOnlyTheCachedCopiesAnswer) {
    Remote::SetCountAds(4);
    EXPECT_EQ(Remote::ShowButtonPause(), 5);
    // From here the store is ignored: the 9 written below has no effect, and the pause button,
    // never set, drops from its default 5 to the empty copy's 0.
    Remote::SetIsLoadRemoteConfig(true);
    Settings::Get().SetInt("Count_Ads", 9);
    EXPECT_EQ(Remote::CountAds(), 4);
    EXPECT_EQ(Remote::ShowButtonPause(), 0);

    Restart();
    // The flag and the cached 4 are gone with the run, and so are the settings, so the default 1
    // answers again.
    EXPECT_EQ(Remote::CountAds(), 1);
}

TEST_F(RemoteConfigTest, LoadingStoresWhatTheProvidersAnswer) {
    Remote::LoadAllRemoteConfigs();
    // The -1 and false entries are what the load stored. The second and the last value keep their
    // defaults, as the load does not touch them.
    EXPECT_EQ(PlainValues(), "-1 1 -1 -1 -1 false -1 false -1 false 0");
    EXPECT_EQ(Settings::Get().GetString("time_delay_show_inter"), NO_PACING);
    EXPECT_EQ(Settings::Get().GetString("space_level_show_inter"), NO_PACING);
    EXPECT_EQ(TakeInfo(), Lines{"OriginalCustomerSpawnSpeed -1"});
}

TEST_F(RemoteConfigTest, ASubscriberThatFailsIsLogged) {
    Remote::OnLoadRemoteSuccess.Add(&listener, [] { throw std::runtime_error("broken"); });
    // The exception must not leave this call. It is logged after the success line.
    Remote::LoadRemoteConfig(true);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Load Remote Config Success", testing::HasSubstr("broken")));
}

TEST_F(RemoteConfigTest, PacingThatCannotBeReadIsLoggedAndGivesTheDefault) {
    EXPECT_EQ(ToJson(CRemoteTimeDelayShowInter::Create("")), NO_PACING);
    // Covers a cut-off text, a null, a wrong root type and a field of the wrong type. Each logs
    // one error and gives the default table.
    for (const char* text : {"{", "null", "[1]", R"({"_data":[{"space":"two"}]})"}) {
        Settings::Get().SetString("space_level_show_inter", text);
        EXPECT_EQ(ToJson(Remote::SpaceLevelShowInter()), DEFAULT_SPACE) << text;
        EXPECT_EQ(TakeErrors(), Lines{"JSON WRONG FORMAT"}) << text;
    }
}

TEST_F(RemoteConfigTest, ALevelGetsTheFirstRangeThatHoldsIt) {
    const auto pacing = CRemoteTimeDelayShowInter::Create(
        R"({"_data":[{"time":10,"levelStart":1,"levelEnd":5},
                     {"time":20,"levelStart":3,"levelEnd":9}]})");
    // Both ends of a range count, so 5 still gives 10 and 9 gives 20. Level 4 lies in both ranges
    // and takes the first.
    for (const auto& [level, time] : {std::pair{1, 10}, {4, 10}, {5, 10}, {6, 20}, {9, 20}}) {
        EXPECT_EQ(pacing.CurrentSet_IfHaveConfiged(level).time, time) << level;
    }
    // An empty table answers with the largest int as its time and logs nothing.
    EXPECT_EQ(ToJson(CRemoteTimeDelayShowInter::NoConfig().CurrentSet_IfHaveConfiged(1)),
              R"({"time":2147483647,"levelStart":0,"levelEnd":0})");
    EXPECT_EQ(TakeErrors(), Lines{});

    // Level 10 lies beyond both ranges, so the default 180 is used and the gap is logged.
    EXPECT_EQ(pacing.CurrentSet_IfHaveConfiged(10).time, 180);
    EXPECT_EQ(TakeErrors(), Lines{"NOT CONFIG THIS YET"});
}

}  // namespace
