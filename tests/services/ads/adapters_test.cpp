/*
 * Runs the real ad adapters with the test standing in for their networks, and compares the order
 * of loads and callbacks. Make wires an adapter to a shared diary and calls InitAds, but it counts
 * as initialised after InitSuccess, or OnInitializationComplete for Orvik, which the test calls
 * itself. Loads and callbacks land in the same diary, so one list shows which came first.
 * TakeSteps empties it between stages. The networks differ in these orders, and the expected lists
 * pin each one down.
 */
#include "services/ads/networks/c_ad_ironsource.h"
#include "services/ads/networks/c_ad_max_mediation.h"
#include "services/ads/networks/c_ad_mod.h"
#include "services/ads/networks/c_ad_orvik.h"
#include "services/service_fixture.h"

namespace {

using support::Lines;

/// A real adapter, with the test in its network's place. Its loads go in the diary.
template <class Adapter>
struct Driven : Adapter {
    // The diary is held by reference and belongs to the fixture, so it has to outlive the adapter.
    explicit Driven(Lines& diary) : steps(diary) {}

    using Adapter::InitSuccess;
    using Adapter::interstitialCallback;
    using Adapter::isFinishVideo;
    using Adapter::OnWaitingReward;

    // A set flag answers before the adapter is asked, which also skips the load that some adapters
    // request when they are not ready.
    bool IsInterstitial() override { return interstitialReady || Adapter::IsInterstitial(); }
    bool IsVideoReward() override { return videoReady || Adapter::IsVideoReward(); }
    void LoadInterstitial() override { steps.emplace_back("load interstitial"); }
    void LoadVideoReward() override { steps.emplace_back("load video"); }
    void LoadOpenAds() override { steps.emplace_back("load open"); }

    Lines& steps;
    bool interstitialReady = false;
    bool videoReady = false;
};

class AdapterTest : public support::ServiceFixture {
protected:
    AdapterTest() {
        // These callbacks are static on CAdBase, so one registration hears every adapter that a
        // test makes.
        CAdBase::onBannerShowCallback.Add(&listener, NoteOutcome("banner"));
        CAdBase::onInterstitialShowCallback.Add(&listener, Note("interstitial"));
        CAdBase::onRewardShowCallback.Add(&listener, Note("video"));
    }

    /// In test mode, with every format active.
    template <class Adapter>
    Driven<Adapter>& Make() {
        auto data = std::make_shared<CAdInitData>();
        // Test mode is what lets the adapters write the log lines that some tests read.
        data->isDebug = true;
        data->bannerData = CAdBannerData{{true, "banner id"}};
        data->interstitialData = CAdInterstitialData{{true, "interstitial id"}};
        data->rewardData = CAdRewardData{{true, "video id"}};
        data->openData = CAdOpenData{{true, "open id"}};
        auto& adapter = Spawn<Driven<Adapter>>(steps);
        adapter.InitAds(data, NoteOutcome("started"));
        return adapter;
    }

    // Each show gets its own failure note, so the diary tells which format failed and whether its
    // load was asked for before or after.
    Lines StepsOfShowingAll(CAdBase& adapter) {
        adapter.ShowInterstitial("End", 1, Note("shown"), Note("no interstitial"));
        adapter.ShowVideoReward("End", 1, true, Note("shown"), Note("no video"));
        adapter.ShowOpenAds("End", 1, Note("shown"), Note("no open"));
        return TakeSteps();
    }
};

TEST_F(AdapterTest, AShowThatIsNotReadyFailsAndAsksForALoadInEachNetworksOrder) {
    // CAdMod asks for the interstitial before it reports the failure, while the next two report
    // first. CAdMaxMediation loads a video and an open ad before reporting them. CAdOrvik neither
    // loads nor calls back before it is initialised.
    EXPECT_EQ(StepsOfShowingAll(Make<CAdMod>()),
              (Lines{"load interstitial", "no interstitial", "no video", "no open"}));
    EXPECT_EQ(StepsOfShowingAll(Make<CAdIronsource>()),
              (Lines{"no interstitial", "load interstitial", "no video"}));
    EXPECT_EQ(StepsOfShowingAll(Make<CAdMaxMediation>()),
              (Lines{"no interstitial", "load interstitial", "load video", "no video", "load open",
                     "no open"}));
    EXPECT_EQ(StepsOfShowingAll(Make<CAdOrvik>()), Lines{});
}

TEST_F(AdapterTest, InitialisingAsksForEachNetworksLoadsBeforeItIsReported) {
    // The loads have to be in the diary ahead of "started yes". CAdIronsource asks for none here,
    // and CAdOrvik asks for two but doesn't call the started callback.
    Make<CAdMod>().InitSuccess();
    EXPECT_EQ(TakeSteps(), (Lines{"load interstitial", "load video", "started yes"}));
    Make<CAdIronsource>().InitSuccess();
    EXPECT_EQ(TakeSteps(), Lines{"started yes"});
    Make<CAdMaxMediation>().InitSuccess();
    EXPECT_EQ(TakeSteps(), (Lines{"load interstitial", "load video", "load open", "started yes"}));
    Make<CAdOrvik>().OnInitializationComplete();
    EXPECT_EQ(TakeSteps(), (Lines{"load interstitial", "load video"}));
    // The log gathers over all four adapters; just these two write a line when initialised.
    EXPECT_EQ(TakeInfo(),
              (Lines{"Ironsource-> Init Success", "Orvik Ads initialization complete."}));
}

TEST_F(AdapterTest, ALoadWaitsForInitialisationAndForItsFormatToBeEnabled) {
    // Driven isn't used here because it replaces the loads, and this test needs the real ones with
    // their checks and log lines.
    struct Adapter : CAdMaxMediation {
        using CAdMaxMediation::isInitSuccess;
    };
    auto& adapter = Spawn<Adapter>();
    const auto logOfLoadingAll = [&] {
        adapter.LoadBanner();
        adapter.LoadInterstitial();
        adapter.LoadVideoReward();
        return TakeInfo();
    };
    const auto data = CAdMaxMediationData::CreateVeltra(true);
    data->isDebug = true;
    adapter.InitAds(data);
    EXPECT_EQ(logOfLoadingAll(), Lines{});

    adapter.isInitSuccess = true;
    // The banner is missing because its format isn't active in this data.
    EXPECT_EQ(logOfLoadingAll(),
              (Lines{"Max Mediation > Load Inter", "Max Mediation > Load Reward"}));

    // The adapter shares this data object, so the changes count without another InitAds. A format
    // whose data is gone is treated like one that is switched off.
    data->bannerData->isActive = true;
    data->interstitialData->isActive = false;
    data->rewardData.reset();
    EXPECT_EQ(logOfLoadingAll(), Lines{"Max Mediation > LoadBanner"});
}

TEST_F(AdapterTest, AskingAnInitialisedAdapterWhatIsReadyAsksItsNetworkForALoad) {
    const auto stepsOfAsking = [&](auto& adapter) {
        adapter.InitSuccess();
        // Drops the loads that initialising asked for, so the result holds just what the two
        // questions caused. The first answer is false, so the || goes on to ask the second.
        TakeSteps();
        EXPECT_FALSE(adapter.IsInterstitial() || adapter.IsVideoReward());
        return TakeSteps();
    };
    EXPECT_EQ(stepsOfAsking(Make<CAdMod>()), (Lines{"load interstitial", "load video"}));
    EXPECT_EQ(stepsOfAsking(Make<CAdIronsource>()), Lines{"load interstitial"});
    EXPECT_EQ(stepsOfAsking(Make<CAdMaxMediation>()), Lines{});
}

TEST_F(AdapterTest, OnlyABannerThatIsInitialisedAndHiddenIsShown) {
    const auto stepsOf = [&](auto& adapter) {
        adapter.ShowBanner("default", 1);
        adapter.HideBanner();
        adapter.InitSuccess();
        // Before initialisation, neither showing nor hiding may reach the banner callback.
        EXPECT_THAT(TakeSteps(), testing::Each(testing::Not(testing::StartsWith("banner"))));
        adapter.ShowBanner("default", 1);
        adapter.ShowBanner("default", 1);
        adapter.HideBanner();
        adapter.HideBanner();
        return TakeSteps();
    };
    // The second show is ignored by both adapters, as the banner is already up. A second hide is
    // ignored by CAdIronsource, but CAdMaxMediation reports it again.
    EXPECT_EQ(stepsOf(Make<CAdIronsource>()), (Lines{"banner yes", "banner no"}));
    EXPECT_EQ(stepsOf(Make<CAdMaxMediation>()), (Lines{"banner yes", "banner no", "banner no"}));
}

TEST_F(AdapterTest, AReportedUnitIsReadyOnceTheAdapterIsInitialised) {
    auto& adapter = Make<CAdOrvik>();
    // The report comes before initialisation: it is remembered, but the unit counts as ready just
    // after OnInitializationComplete.
    adapter.OnOrvikAdsAdLoaded("interstitial id");
    EXPECT_FALSE(adapter.IsInterstitial());
    adapter.OnInitializationComplete();
    TakeSteps();

    EXPECT_TRUE(adapter.IsInterstitial());
    EXPECT_FALSE(adapter.IsVideoReward());
    // Asking about the missing video requests a load; asking about the ready interstitial does
    // not.
    EXPECT_EQ(TakeSteps(), Lines{"load video"});
}

TEST_F(AdapterTest, AnAdapterKnowsOnlyItsOwnKeyAndLogsOnlyInTestMode) {
    auto& adapter = Spawn<CAdIronsource>();
    // With no InitAds yet there is no data to read, and the queries have to answer false or empty.
    EXPECT_FALSE(adapter.IsCanInit() || adapter.IsEnableReward() || adapter.IsDebug());
    EXPECT_EQ(adapter.RewardId(), "");

    // Data made for another network still answers the common questions, such as whether rewards
    // are enabled, but its key is not taken for this network's own.
    auto foreign = CAdMaxMediationData::CreateVeltra(true);
    foreign->adKey = "foreign";
    adapter.InitAds(foreign);
    adapter.LoadInterstitial();
    EXPECT_TRUE(adapter.IsEnableReward());
    EXPECT_EQ(adapter.IronsourceKey(), "");
    EXPECT_EQ(TakeInfo(), Lines{});

    auto own = CAdIronsourceData::CreateVeltra(true);
    own->adKey = "own";
    adapter.InitAds(own);
    adapter.LoadInterstitial();
    EXPECT_FALSE(adapter.IsEnableReward());
    EXPECT_EQ(adapter.IronsourceKey(), "own");
    // One line in all: the load under the foreign data, which is not in test mode, logged nothing.
    EXPECT_EQ(TakeInfo(), Lines{"IronSource > LoadInterstitial"});
}

// The parameter goes unused: the alias gives each adapter type the same fixture, and the type
// reaches the tests as TypeParam.
template <class Adapter>
using VideoTest = AdapterTest;
using VideoAdapters = testing::Types<CAdMod, CAdIronsource, CAdMaxMediation>;
// The empty last argument keeps compilers from warning about a variadic macro called without its
// variable part.
TYPED_TEST_SUITE(VideoTest, VideoAdapters, );

TYPED_TEST(VideoTest, AReadyVideoIsShownAndRewardsAMomentAfterItEnds) {
    // The base class depends on the type parameter, so this-> and the word template are needed for
    // the call to parse.
    auto& adapter = this->template Make<TypeParam>();
    // Both are ready, so the video has to be preferred over the interstitial.
    adapter.videoReady = adapter.interstitialReady = true;
    adapter.ShowVideoReward("End", 1, true, this->Note("reward"), this->Note("failed"));
    EXPECT_FALSE(adapter.isFinishVideo);
    EXPECT_THAT(this->TakeInfo(), testing::ElementsAre(testing::EndsWith(" > ShowRewardedVideo")));

    // Stands for the network reporting the end of the video. After five frames just the show
    // callback has been noted; the reward follows on the sixth.
    adapter.StartRoutine(adapter.OnWaitingReward());
    this->RunFrames(5);
    EXPECT_EQ(this->TakeSteps(), Lines{"video"});
    this->RunFrames(1);
    EXPECT_EQ(this->TakeSteps(), Lines{"reward"});
}

TYPED_TEST(VideoTest, AnInterstitialStandsInForAVideoOnlyWhenTheCallerAllowsIt) {
    auto& adapter = this->template Make<TypeParam>();
    adapter.interstitialReady = true;
    for (const bool allowed : {false, true}) {
        adapter.ShowVideoReward("End", 1, allowed, this->Note("reward"), this->Note("failed"));
        // Plays the network closing the interstitial, which is what pays the reward. In the first
        // round nothing was shown, so the callback is unset and the call does nothing.
        CallIfSet(adapter.interstitialCallback);
    }
    // The adapters differ in whether a missing video asks for a load, so those steps are removed
    // to leave one list that fits them all.
    std::erase(this->steps, "load video");
    EXPECT_EQ(this->TakeSteps(), (Lines{"failed", "interstitial", "reward"}));
}

}  // namespace
