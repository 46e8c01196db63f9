/*
 * Checks the ads facade against scripted adapters that show nothing and keep the outcome callbacks
 * for the test to fire. Adapters and listeners write to one shared diary, so comparing it once
 * proves both what happened and in which order. A typical test adds adapters, sets their readiness
 * flags, makes a request, fires an outcome and takes the diary. The later tests raise the
 * connectivity and consent callbacks, which are static and can still be called after the facade is
 * gone.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/clock.h"
#include "engine/store/settings.h"
#include "services/consent/kept_consent_callbacks.h"
#include "services/network/internet_manager.h"
#include "services/service_fixture.h"

namespace {

using support::Lines;

/// Ready for what the test says. It writes down what it is asked to show, and leaves the outcome
/// to the test.
struct ScriptedAdapter : CAdBase {
    // Keeps a reference to the fixture's diary. TakeSteps empties that object without replacing
    // it, so the reference holds across takes.
    ScriptedAdapter(std::string adapterName, Lines& diary)
        : name(std::move(adapterName)), steps(diary) {}

    bool IsBanner() override { return banner; }
    bool IsInterstitial() override { return interstitial; }
    bool IsVideoReward() override { return video; }
    bool IsOpenAds() override { return open; }

    void HideBanner() override { steps.push_back(name + " hide"); }
    void ShowBanner(const std::string& where, int level) override {
        // A banner has no outcome, so the empty callbacks passed here also clear those of an
        // earlier request.
        Show("banner", where, level, {}, {});
    }
    void ShowInterstitial(const std::string& where, int level, const Callback<>& success,
                          const Callback<>& failure) override {
        Show("interstitial", where, level, success, failure);
    }
    void ShowVideoReward(const std::string& where, int level, bool orInterstitial,
                         const Callback<>& success, const Callback<>& failure) override {
        // The wording records the flag: "video" in an expected line proves that the facade allowed
        // an interstitial as a substitute.
        Show(orInterstitial ? "video" : "only a video", where, level, success, failure);
    }
    void ShowOpenAds(const std::string& where, int level, const Callback<>& success,
                     const Callback<>& failure) override {
        Show("open", where, level, success, failure);
    }

    void Show(const char* format, const std::string& where, int level, const Callback<>& success,
              const Callback<>& failure) {
        steps.push_back(fmt::format("{} {} {} {}", name, format, where, level));
        // Only the latest request can be answered, because each new one overwrites both callbacks.
        succeed = success;
        fail = failure;
    }

    std::string name;
    Lines& steps;
    bool banner = false;
    bool interstitial = false;
    bool video = false;
    bool open = false;
    Callback<> succeed;
    Callback<> fail;
};

// Opens the adapter list to the tests, which fill it by hand instead of going through consent.
struct Facade : AdsManager {
    using AdsManager::ads;
};

class AdsManagerTest : public support::ServiceFixture {
protected:
    // "asked" is written for a video request even if nothing is ready, while "showing" appears
    // only once an adapter has been found.
    AdsManagerTest() {
        AdsManager::onInterstitialShowCallback.Add(
            &listener, [this](const std::string& where) { steps.push_back("showing " + where); });
        AdsManager::onRewardAdsShowCallback.Add(
            &listener, [this](const std::string& where) { steps.push_back("asked " + where); });
    }

    // The order of calls is the order in which the facade tries the adapters. A new one is ready
    // for nothing until the test sets a flag.
    ScriptedAdapter& AddAdapter(const std::string& name) {
        auto& adapter = Spawn<ScriptedAdapter>(name, steps);
        facade.ads.emplace_back(adapter);
        return adapter;
    }

    /// Whether an interstitial would be shown now.
    bool ShowsInterstitial() {
        // Judges by the diary and empties it, so lines left from earlier steps would make the
        // answer true. Take them before calling this.
        facade.ShowInterstitial("Probe");
        return !TakeSteps().empty();
    }

    Facade& facade = Spawn<Facade>();
};

TEST_F(AdsManagerTest, EachFormatGoesToTheFirstAdapterThatHasItReady) {
    auto& first = AddAdapter("first");
    auto& second = AddAdapter("second");
    auto& third = AddAdapter("third");
    // Two adapters are ready for video and two for interstitials, so a choice other than the first
    // ready one would change the expected lines.
    first.video = second.video = true;
    second.interstitial = third.interstitial = true;
    second.banner = true;
    third.open = true;

    facade.ShowVideoReward("Double");
    facade.ShowInterstitial("End");
    facade.ShowBanner();
    facade.ShowOpenAds("Launch", Note("opened"), Note("not opened"));
    // Fires both outcomes of one request to show that neither callback is swapped or lost on the
    // way through the facade.
    third.succeed();
    third.fail();
    // Hiding reaches all three adapters, although only the second was asked for a banner.
    facade.HideBanner();

    EXPECT_EQ(TakeSteps(),
              (Lines{"asked Double", "first video Double 1", "showing End",
                     "second interstitial End 1", "second banner default 1", "third open Launch 1",
                     "opened", "not opened", "first hide", "second hide", "third hide"}));
}

TEST_F(AdsManagerTest, RequestsThatFindNothingReadyAreDroppedWithoutACallback) {
    auto& adapter = AddAdapter("adapter");
    EXPECT_FALSE(facade.IsInterstitialLoaded() || facade.HaveVideoAD() || facade.IsReadyOpenAds());
    facade.ShowBanner();
    facade.ShowInterstitial("End", Note("closed"));
    facade.ShowOpenAds("Launch", Note("opened"), Note("not opened"));
    facade.ShowVideoReward("Double", NoteOutcome("reward"));
    // Runs past the single retry at two seconds while there is still no video. The five seconds
    // after it, with a video ready, show that no second retry follows.
    RunSeconds(2.1f);
    adapter.video = true;
    RunSeconds(5);
    EXPECT_EQ(TakeSteps(), Lines{"asked Double"});
}

TEST_F(AdsManagerTest, AShownInterstitialHoldsTheNextBackForThirtySecondsOfGameTime) {
    auto& adapter = AddAdapter("adapter");
    adapter.interstitial = true;
    EXPECT_TRUE(ShowsInterstitial());  // It never succeeds, so it starts no cooldown.

    // The cooldown begins before this callback runs, so the nested request is dropped and "showing
    // Again" is missing from the diary.
    facade.ShowInterstitial("End", [&] {
        facade.ShowInterstitial("Again");
        steps.emplace_back("closed");
    });
    adapter.succeed();
    EXPECT_EQ(TakeSteps(), (Lines{"showing End", "adapter interstitial End 1", "closed"}));

    // The cooldown follows scaled time: at half speed 59.9 seconds count as 29.95, which is too
    // few, and 0.2 more make 30.05.
    engine::Clock::Get().SetTimeScale(0.5f);
    RunSeconds(59.9f);
    EXPECT_FALSE(ShowsInterstitial());
    RunSeconds(0.2f);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsManagerTest, OnlyAVideoThatSucceedsStartsTheCooldownAndOnlyAfterItsCallback) {
    auto& videos = AddAdapter("videos");
    videos.video = true;
    // A separate adapter serves the interstitials, so the probe does not depend on the one that
    // plays the video.
    AddAdapter("interstitials").interstitial = true;

    facade.ShowVideoReward("Double", NoteOutcome("reward"));
    videos.fail();
    EXPECT_EQ(TakeSteps().back(), "reward no");
    EXPECT_TRUE(ShowsInterstitial());

    bool showsInsideCallback = false;
    // The reverse of the interstitial's order: the reward callback runs first and may still show
    // an interstitial, and the cooldown starts after it.
    facade.ShowVideoReward(
        "Double", [&](bool earned) { showsInsideCallback = earned && ShowsInterstitial(); });
    // Clears the lines of the video request, which the probe inside the callback would otherwise
    // take for an interstitial.
    TakeSteps();
    videos.succeed();
    EXPECT_TRUE(showsInsideCallback);
    EXPECT_FALSE(ShowsInterstitial());
}

TEST_F(AdsManagerTest, AVideoThatIsNotReadyIsTriedAgainAfterTwoSeconds) {
    auto& adapter = AddAdapter("adapter");
    facade.ShowVideoReward("Double", NoteOutcome("reward"));
    // Becomes ready only after the request has failed to find a video, so nothing but the retry
    // can show it.
    adapter.video = true;
    RunFrames(120);
    EXPECT_EQ(TakeSteps(), Lines{"asked Double"});

    RunFrames(1);
    // The retry does not announce the request again. The assertion stops the test here on failure,
    // since the adapter would then hold no callback to fire.
    ASSERT_EQ(TakeSteps(), Lines{"adapter video Double 1"});
    adapter.succeed();
    EXPECT_EQ(TakeSteps(), Lines{"reward yes"});
}

TEST_F(AdsManagerTest, AdaptersAreMadeOnlyWhenTheConsentWrapperCallsBack) {
    // Going offline must not register anything with the consent wrapper, so its callback is still
    // empty.
    InternetManager::internetCallback.Raise(false);
    EXPECT_FALSE(*KeptConsentCallbacks::_onInitializeAdmob);
    InternetManager::internetCallback.Raise(true);
    EXPECT_EQ(facade.Owner().ChildCount(), 0);

    // A stored 0 counts as an answer, while the callback below passes false. The expected lines
    // show which adapters follow which.
    engine::Settings::Get().SetInt("c_is_consent", 0);
    (*KeptConsentCallbacks::_onSetIronSourceConsent)(false);
    (*KeptConsentCallbacks::_onInitializeAdmob)();
    for (const auto& ad : facade.ads) {
        NoteOutcome(ad->Owner().name)(ad->AdsData()->isConsent);
    }
    EXPECT_EQ(TakeSteps(), (Lines{"ironsource_ads no", "max_mediation_ads no", "admob_ads yes",
                                  "orvik_ads yes"}));
    // Five children but four diary lines: the one at index 2 is created without joining the
    // facade's list.
    EXPECT_EQ(facade.Owner().ChildCount(), 5);
    EXPECT_EQ(facade.Owner().Child(2).name, "g_ad_me_ads");

    (*KeptConsentCallbacks::_onShowPopupATT)();
    EXPECT_EQ(TakeErrors(), Lines{"SHOW ATT TRACKING"});
}

TEST_F(AdsManagerTest, AdaptersMayBeAddedWhileTheBannersAreBeingHidden) {
    struct Announcing : CAdBase {
        void HideBanner() override { onBannerShowCallback.Raise(false); }
    };
    facade.ads.emplace_back(Spawn<Announcing>());
    AddAdapter("second");
    // Both calls below run in the middle of HideBanner, and the second grows the list being
    // walked. The late adapter is not asked to hide, so its line is absent.
    CAdBase::onBannerShowCallback.Add(&listener, [&](bool) {
        facade.ShowConsentForm(true);
        AddAdapter("late");
    });

    facade.HideBanner();
    EXPECT_EQ(TakeSteps(), Lines{"second hide"});
}

TEST_F(AdsManagerTest, CallbacksThatOutliveTheFacadeLeaveItAlone) {
    auto& adapter = AddAdapter("adapter");
    adapter.video = true;
    // Registers the facade's consent callbacks, which remain callable after it is destroyed below.
    InternetManager::internetCallback.Raise(true);
    facade.ShowVideoReward("Double", NoteOutcome("reward"));
    facade.Owner().DestroyNow();
    RunFrames();

    adapter.succeed();
    (*KeptConsentCallbacks::_onSetIronSourceConsent)(true);
    (*KeptConsentCallbacks::_onInitializeAdmob)();
    EXPECT_EQ(TakeSteps().back(), "reward yes");
    // Only the scripted adapter is left, so the late consent callbacks created none.
    EXPECT_EQ(Scene().FindAll<CAdBase>().size(), 1);
}

}  // namespace
