/*
 * Covers three cloud helpers: the sign-in listener, the key that asks for all data, and the
 * on-screen debug panel. Sign-ins are raised through the social manager and observed in the
 * captured logs, while the panel is read back through its labels.
 */
#include "engine/ui/label.h"
#include "services/cloud/c_firebase_manager.h"
#include "services/cloud/debugger.h"
#include "services/cloud/playfab_managers.h"
#include "services/cloud/playfab_records.h"
#include "services/service_fixture.h"
#include "services/social/c_social_manager.h"

namespace {

using CPlayfab_DataSync::Debugger;
using Dadoder::Firebase::CFirebaseManager;
using Dadoder::Social::CSocialManager;
using support::Lines;
using CloudTest = support::ServiceFixture;

TEST_F(CloudTest, ASignInIsHeardWithoutItsPasswordUntilTheListenerLeavesOrIsDestroyed) {
    auto& social = Spawn<CSocialManager>();
    auto& first = Spawn<CFirebaseManager>();
    // Four steps give three lines, as the two e-mail calls together yield a single login line.
    const auto signInEveryWay = [&] {
        social.CreateUserEmailPassword("player@example.org", "secret", "Player");
        social.LoginEmailPassword("player@example.org", "secret");
        CSocialManager::OnInitFacebookCompleted.Raise();
        CSocialManager::OnLoginFacebookSuccessed.Raise();
    };
    signInEveryWay();
    EXPECT_EQ(TakeErrors(),
              (Lines{"SocialManager_OnLoginCompleted", "SocialManager_OnInitFacebookCompleted",
                     "SocialManager_OnLoginFacebookCompleted"}));
    // The exact error lines and the empty info log show that neither address nor password is
    // written.
    EXPECT_EQ(TakeInfo(), Lines{});

    // One listener leaves by its own call and the other by destruction. The first is still alive,
    // yet Instance() stays empty afterwards.
    first.OnDisableAuth();
    Spawn<CFirebaseManager>().Owner().DestroyNow();
    signInEveryWay();
    EXPECT_EQ(TakeErrors(), Lines{});
    EXPECT_FALSE(CFirebaseManager::Instance());
}

TEST_F(CloudTest, OnlyTheExactKeyAsksForAllData) {
    using Key = CPlayfab_DataSync_DataKey;
    EXPECT_TRUE(Key::IsGetAllData(std::string("ALL_DATA")));
    EXPECT_FALSE(Key::IsGetAllData("all_data"));
    // One matching entry is enough in a list, and an empty list asks for nothing.
    EXPECT_TRUE(Key::IsGetAllData(Lines{"GAME_DATA", "ALL_DATA"}));
    EXPECT_FALSE(Key::IsGetAllData(Lines{}));
}

TEST_F(CloudTest, TheDebugPanelStartsHiddenAndGathersLinesAllTheSame) {
    EXPECT_FALSE(Debugger::Instance());
    auto& debugger = Spawn<Debugger>();
    debugger._panel = debugger.Owner().AddChild("Panel");
    debugger._buttonOnOff = Scene().AddChild("Button");
    debugger._prefabText =
        engine::MakeTemplate("Line", [](auto& line) { line.template Add<engine::Label>(); });
    RunFrames();
    EXPECT_FALSE(debugger.Owner().IsActive() || debugger._buttonOnOff->IsActive());

    // The panel is inactive here, so the lines must be kept until the first click shows it.
    Debugger::Instance()->Debug("one");
    Debugger::Instance()->Debug("two");
    debugger.ClickOnOff();
    RunFrames();
    for (const auto& label : Scene().FindAll<engine::Label>()) {
        steps.push_back(label->Text());
    }
    EXPECT_EQ(TakeSteps(), (Lines{"one", "two"}));

    debugger.ClickOnOff();
    EXPECT_FALSE(debugger.Owner().IsActive());
}

}  // namespace
