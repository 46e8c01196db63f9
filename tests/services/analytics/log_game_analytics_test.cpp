/*
 * Raises gameplay and ad events and checks what analytics makes of them. Level and currency events
 * end up as text in the info log, and also as typed calls for a listener. Custom events, user
 * properties and ad events go to the cloud manager, which a recording subclass replaces. That
 * subclass writes to the fixture's diary, so its lines can be compared in order with those of
 * other listeners.
 */
#include "services/analytics/log_game_analytics.h"

#include <stdexcept>

#include "gameplay/progress/game_level_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "services/ads/c_ad_base.h"
#include "services/ads/c_ad_impression_data.h"
#include "services/cloud/c_firebase_manager.h"
#include "services/service_fixture.h"

namespace {

using Game::Scripts::Currency::UserGameCurrencyManager;
using Game::Scripts::LevelSystem::GameLevelManager;
using support::Lines;
using AnalyticsTest = support::ServiceFixture;

// Stands in for the cloud once spawned, since analytics and adapters find the manager themselves
// and are not handed one. Overriding some LogEvent overloads would hide the rest, hence the using
// declaration.
struct RecordingCloud : Dadoder::Firebase::CFirebaseManager {
    explicit RecordingCloud(Lines& diary) : steps(diary) {}

    using CFirebaseManager::LogEvent;
    void LogEvent(const std::string& name) override { steps.push_back(name); }
    void LogEvent(const std::string& name,
                  const std::map<std::string, std::string>& values) override {
        steps.push_back(name);
        // The map is walked in key order, so the line does not depend on the order in which the
        // pairs were given.
        for (const auto& [key, value] : values) {
            steps.back() += fmt::format(" {}={}", key, value);
        }
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        steps.push_back(name + ": " + value);
    }
    void LogAdView(const std::string& name, const CAdImpressionData& data) override {
        steps.push_back(name + " " + data.ad_source);
    }

    Lines& steps;
};

void PlayALevel() {
    GameLevelManager::onSetupLevel.Raise(3);
    GameLevelManager::onLogGameOverCallback.Raise(false, 0, 3, {{"CONTINUE_TIME", 1}});
    // The sign picks the report: -50 is logged as 50 taken, 10 as 10 given, and 0 leaves no line.
    for (const int amount : {-50, 0, 10}) {
        UserGameCurrencyManager::onLogChangeCurrency.Raise("Coin", amount, "type", "id");
    }
}

TEST_F(AnalyticsTest, LevelsAndCoinsAreReportedOnceEachWhileEnabled) {
    auto& analytics = Spawn<LogGameAnalytics>();
    analytics.SetEnabled(false);
    // Drops what was logged up to here, so the expected lines cover only the time after it.
    TakeInfo();
    PlayALevel();
    analytics.SetEnabled(true);
    // Switching off and on again must not subscribe twice, or each line below would appear double.
    PlayALevel();

    EXPECT_EQ(TakeInfo(),
              (Lines{"PELMORA PACKAGE INIT COMPLETE || ADCONSENT: False || TRACKING: False",
                     "[Kestrin] OnGameStarted(3, null)",
                     "[Kestrin] OnGameFinished(False, 0, 3, {CONTINUE_TIME: 1})",
                     R"([Kestrin] OnCurrencyTaken("Coin", 50, "type", "id"))",
                     R"([Kestrin] OnCurrencyGiven("Coin", 10, "type", "id"))"}));
}

TEST_F(AnalyticsTest, TheListenerGetsEachArgumentInItsOwnType) {
    using testing::VariantWith;
    // Filled by the listener with the last call it heard, so the arguments can be examined as
    // values and not as text.
    Kestrin::Call heard;
    Kestrin::onEventRecorded.Add(&listener, [&](const Kestrin::Call& call) { heard = call; });
    Kestrin::OnGameFinished(true, 0, 3, {{"CONTINUE_TIME", 1}});

    EXPECT_EQ(heard.name, "OnGameFinished");
    ASSERT_THAT(
        heard.arguments,
        testing::ElementsAre(VariantWith<bool>(true), VariantWith<float>(0), VariantWith<int>(3),
                             VariantWith<Kestrin::Properties>(testing::SizeIs(1))));
}

TEST_F(AnalyticsTest, ListsArePairedAndFaultyOnesSendNothing) {
    Spawn<RecordingCloud>(steps);
    LogGameAnalytics::LogEvent("paired", Lines{"a", "b"}, Lines{"1", "2"});
    // Two empty lists have equal length, so the event is sent without values.
    LogGameAnalytics::LogEvent("empty", Lines{}, Lines{});
    LogGameAnalytics::LogEvent("uneven", Lines{"a"}, Lines{"1", "2"});
    // A repeated key throws before anything is sent, unlike uneven lists, which only log an error.
    EXPECT_THROW(LogGameAnalytics::LogEvent("twice", Lines{"a", "a"}, Lines{"1", "2"}),
                 std::invalid_argument);
    // The properties arrive as "z" and then "a", so they keep the given order and are not sorted.
    LogGameAnalytics::SetUserPropertyAndValue({{"z", "1"}, {"a", "2"}});

    EXPECT_EQ(TakeSteps(), (Lines{"paired a=1 b=2", "empty", "z: 1", "a: 2"}));
    EXPECT_EQ(TakeErrors(), Lines{"The number of keys must be the same as the number of values."});
}

TEST_F(AnalyticsTest, AnAdaptersEventsReachTheCloudOnlyWhileThereIsOne) {
    struct Adapter : CAdBase {
        void Earn() {
            AdInterShow();
            AdImpression("interstitial", {.ad_source = "net"});
        }
    };
    auto& adapter = Spawn<Adapter>();
    CAdBase::onAddImpressionCallback.Add(
        &listener, [&](const std::string& type, const auto&) { steps.push_back(type); });

    // With no cloud, both cloud events vanish silently, but the static impression callback is
    // still raised.
    adapter.Earn();
    EXPECT_EQ(TakeSteps(), Lines{"interstitial"});

    auto& cloud = Spawn<RecordingCloud>(steps);
    adapter.Earn();
    // The cloud hears of the impression before the callback's listeners do.
    EXPECT_EQ(TakeSteps(), (Lines{"ad_inter_show", "ad_impression net", "interstitial"}));

    // The adapter has to notice that the manager is gone and behave as it did before there was
    // one.
    cloud.Owner().DestroyNow();
    adapter.Earn();
    EXPECT_EQ(TakeSteps(), Lines{"interstitial"});
}

}  // namespace
