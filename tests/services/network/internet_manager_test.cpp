/*
 * Switches the simulated device on and offline and checks who hears of it, and how often.
 * InternetManager compares states as frames run and raises its callback on a change, and the
 * listening subclasses turn that into diary lines.
 */
#include "services/network/internet_manager.h"

#include "services/ads/ads_manager.h"
#include "services/ads/networks/c_ad_gadsme.h"
#include "services/attribution/veltra_ad_just_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/service_fixture.h"
#include "services/social/c_social_manager.h"

namespace {

using support::Lines;
using ReachabilityTest = support::ServiceFixture;

/// Base of a listener whose handler reports to the test.
template <class Base>
struct Overheard : Base {
    // Takes the callback at construction, so it is in place before the first announcement.
    explicit Overheard(Callback<bool> callback) : heard(std::move(callback)) {}
    Callback<bool> heard;
};

// Covers the classes whose handler is OnChangeNetwork. The override replaces their own reaction,
// so only the delivery is tested.
template <class Base>
struct Listening : Overheard<Base> {
    using Overheard<Base>::Overheard;
    void OnChangeNetwork(bool isOn) override { this->heard(isOn); }
};

// Needs its own type because the store's handler has a different name, as does the attribution
// listener's below.
struct ListeningStore : Overheard<IAPManager> {
    using Overheard::Overheard;
    void ChangeNetwork(bool isOn) override { heard(isOn); }
};

struct ListeningAttribution : Overheard<VeltraAdJustManager> {
    using Overheard::Overheard;
    void OnInternetChange(bool isOn) override { heard(isOn); }
};

TEST_F(ReachabilityTest, ADeviceThatStartsOfflineAnnouncesNothingUntilItIsOnline) {
    devices.reachable = false;
    const auto& manager = Spawn<InternetManager>();
    InternetManager::internetCallback.Add(&listener, NoteOutcome("online"));
    // Starting offline is not a change, so no "online no" is written.
    RunFrames(3);
    EXPECT_EQ(TakeSteps(), Lines{});
    EXPECT_FALSE(manager.IsInternet());

    devices.reachable = true;
    // Three frames online give one line, since only the transition is announced.
    RunFrames(3);
    EXPECT_EQ(TakeSteps(), Lines{"online yes"});
    EXPECT_TRUE(manager.IsInternet());
}

TEST_F(ReachabilityTest, EachChangeReachesTheFiveListenersOnceWhileTheyAreEnabled) {
    Spawn<InternetManager>();
    // Spawning order matters: the expected lines follow it.
    const std::vector<engine::Component*> listeners{
        &Spawn<Listening<AdsManager>>(NoteOutcome("ads")),
        &Spawn<ListeningStore>(NoteOutcome("store")),
        &Spawn<ListeningAttribution>(NoteOutcome("attribution")),
        &Spawn<Listening<CAdGadsme>>(NoteOutcome("world ads")),
        &Spawn<Listening<Dadoder::Social::CSocialManager>>(NoteOutcome("social"))};
    const auto enableAll = [&](bool enabled) {
        for (engine::Component* each : listeners) {
            each->SetEnabled(enabled);
        }
    };

    RunFrames(1);
    EXPECT_EQ(TakeSteps(),
              (Lines{"ads yes", "store yes", "attribution yes", "world ads yes", "social yes"}));

    // Leaves the listeners enabled, but a subscription left over from before would make each "no"
    // below appear twice.
    enableAll(false);
    enableAll(true);
    devices.reachable = false;
    RunFrames(3);
    EXPECT_EQ(TakeSteps(),
              (Lines{"ads no", "store no", "attribution no", "world ads no", "social no"}));

    // This time they stay disabled, so the return of the network must pass unheard.
    enableAll(false);
    devices.reachable = true;
    RunFrames(3);
    EXPECT_EQ(TakeSteps(), Lines{});
}

}  // namespace
