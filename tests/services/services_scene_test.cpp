/*
 * Builds the services in the scene and flips the fake network's answer, checking that
 * `InternetManager` follows it and that exactly one info line is logged.
 */
#include "scenes/services_scene.h"

#include "services/ads/ads_manager.h"
#include "services/network/internet_manager.h"
#include "services/service_fixture.h"

namespace {

using ServicesSceneTest = support::ServiceFixture;

TEST_F(ServicesSceneTest, TheServicesFollowTheNetworkWithoutAnAdapterOrAComplaint) {
    scenes::AddServices(Scene());
    // Ends on true, so that recovery is seen as well as loss.
    for (const bool reachable : {true, false, true}) {
        devices.reachable = reachable;
        RunFrames(2);
        EXPECT_EQ(InternetManager::Instance()->IsInternet(), reachable);
    }
    EXPECT_EQ(AdsManager::Instance()->Owner().ChildCount(), 0);
    EXPECT_THAT(TakeInfo(), testing::ElementsAre(testing::StartsWith("PELMORA")));
}

}  // namespace
