/*
 * Checks the data behind the ads: keys and ids read from resource files, the text of an
 * impression, the test device id and the sample banner's size. Most loading tests point the
 * resource catalogue at files they write themselves, then ask the data classes for values. A
 * loaded config is kept until it is unloaded, so a rewritten file shows up just after that.
 */
#include "engine/assets/resources.h"
#include "engine/ui/anchored_rect.h"
#include "services/ads/ad_configs.h"
#include "services/ads/ads_banner_sample.h"
#include "services/ads/c_ad_impression_data.h"
#include "services/ads/networks/ad_mob_utility.h"
#include "services/ads/networks/network_data.h"
#include "services/service_fixture.h"
#include "services/service_keys.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AdDataTest = support::ServiceFixture;

constexpr const char* CATALOGUE = R"({"resources": {"Configs/ServiceKeys": "keys.json",
                                                    "Games/Configs/AdConfigs": "ads.json"}})";

TEST_F(AdDataTest, TheGameShipsWithNoKeyAndNoId) {
    const auto keys = engine::Resources::Get().Load<ServiceKeys>("Configs/ServiceKeys");
    ASSERT_TRUE(keys);
    EXPECT_EQ(engine::ToJson(*keys), engine::ToJson(ServiceKeys()));
    // The pattern matches a string value with at least one character, such as :"x, so every string
    // in the config has to be empty.
    EXPECT_THAT(engine::ToJson(*AdConfigs::Instance()),
                testing::Not(testing::ContainsRegex(R"(:"[^"])")));
}

TEST_F(AdDataTest, KeysComeFromTheirFileAndNeverReachTheLog) {
    UseCatalogue(CATALOGUE);
    // \q is not a valid JSON escape, so the file can't be parsed. The key stays empty, and the
    // logged error must not quote the text.
    assets.Write("keys.json", R"({"ironsourceKey": "secret\q"})");
    EXPECT_EQ(CAdIronsourceData::CreateVeltra(true)->adKey, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::Not(HasSubstr("secret"))));

    // Nothing is unloaded before this second read, so a failed load must not be kept as the
    // result.
    assets.Write("keys.json", R"({"ironsourceKey": "0123abcde", "gadsmeKey": "a.b.c"})");
    EXPECT_EQ(CAdIronsourceData::CreateVeltra(true)->adKey, "0123abcde");
    EXPECT_EQ(CAdGadsmeData::CreateVeltra(true)->adKey, "a.b.c");
}

TEST_F(AdDataTest, TheIdsAreLoadedAgainOnceUnloadedAndFollowTheTestSwitch) {
    UseCatalogue(CATALOGUE);
    assets.Write("ads.json", R"({"ANDROID": {"appid": "live"}})");
    EXPECT_EQ(AdConfigs::Instance()->GetAdmodId().appid, "live");

    assets.Write("ads.json", R"({"ANDROID": {"appid": "live"}, "isTest": true})");
    // Without this the config already loaded would be returned and the new file never read. With
    // isTest on, the id from the file gives way to the test one.
    engine::Resources::Get().UnloadUnreferenced();
    EXPECT_EQ(AdConfigs::Instance()->GetAdmodId().appid, "YOUR_APP_ID");

    UseCatalogue("{}");
    EXPECT_FALSE(AdConfigs::Instance());
}

TEST_F(AdDataTest, AnImpressionIsWrittenWithItsTenKeysInOrder) {
    // Fields left unset are written as empty strings, apart from the currency, which defaults to
    // USD.
    EXPECT_EQ((CAdImpressionData{.ad_source = "net", .ad_revenue = 0.25, .ad_lifetimeRevenue = 1.5})
                  .ToString(),
              R"({"ad_platform":"","ad_source":"net","ad_unit_name":"","ad_format":"",)"
              R"("ad_precision":"","ad_country":"","ad_placement":"","ad_currency":"USD",)"
              R"("ad_revenue":0.25,"ad_lifetimeRevenue":1.5})");
}

TEST_F(AdDataTest, TheTestDeviceIdIsTheUpperCaseDigestOfTheIdInAscii) {
    // Each UTF-16 unit outside ASCII becomes one question mark: the accented letter is one unit,
    // and the last character is a pair, so it gives two.
    EXPECT_THAT(AdMobUtility::GetASCIIBytes("\u00e91\U0001F30A"), ElementsAre('?', '1', '?', '?'));
    EXPECT_EQ(AdMobUtility::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");

    const std::string id = AdMobUtility::GetTestDeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{32}"));
    // The hash comes in lower case and the device id in upper case, hence the comparison without
    // case.
    EXPECT_THAT(id,
                testing::StrCaseEq(AdMobUtility::CalculateMD5Hash(AdMobUtility::GetAndroidId())));
}

TEST_F(AdDataTest, TheSampleBannerScalesWithTheScreensDensity) {
    struct Sample : AdsBannerSample {
        using AdsBannerSample::ShowSampleBanner;
    };
    auto& sample = Spawn<Sample>();
    // With no AnchoredRect on the object yet, the call has nothing to size and must simply return.
    sample.ShowSampleBanner();

    const auto& area = sample.Owner().Add<engine::AnchoredRect>();
    sample.ShowSampleBanner();
    EXPECT_EQ(area.Size(), engine::Vec2(210, 30));
}

}  // namespace
