/*
 * Exercises the sign-in component and its back end without a real service: picture queries, the
 * avatar, the local user, remote permissions and the callbacks they hold. `SignIn` and `BackEnd`
 * republish base members through using-declarations, so that a test can set state or fire a
 * callback directly. Callbacks append to `steps`, so a call that must not happen shows as a
 * missing line when the test takes them.
 */
#include "engine/core/devices.h"
#include "services/network/internet_manager.h"
#include "services/service_fixture.h"
#include "services/social/c_social_manager.h"
#include "services/social/cp_social_manager.h"

namespace {

using Dadoder::Social::CSocialManager;
using support::Lines;
using SocialTest = support::ServiceFixture;

struct SignIn : CSocialManager {
    using CSocialManager::_fbAvatarTexture;
    using CSocialManager::callbackLogin;
};

struct BackEnd : CPSocialManager {
    using CPSocialManager::_isAuthenticated;
};

TEST_F(SocialTest, ThePictureQueryHoldsWhatWasGivenAndEscapesIt) {
    EXPECT_EQ(SignIn::GetPictureQuery("123"), "/123/picture");
    EXPECT_EQ(SignIn::GetPictureQuery("42", 100, 50, "square", true),
              "/42/picture?g&width=100&height=50&type=square&redirect=false");
    // An argument of `{}` leaves its parameter out, while a zero or an empty string is still
    // written: the width is missing here, but `height=0` and `type=` are present.
    EXPECT_EQ(SignIn::GetPictureQuery("42", {}, 0, ""), "/42/picture?g&height=0&type=");
    // The slash and question mark of the id are escaped, so it stays one path segment; the
    // ampersand and equals sign of the type are too, so it adds no parameter.
    EXPECT_EQ(SignIn::GetPictureQuery("../me?", {}, {}, "a&b=c"),
              "/..%2Fme%3F/picture?g&type=a%26b%3Dc");
}

TEST_F(SocialTest, TheAvatarIsGivenAsASpriteAndAsAPngInBase64) {
    auto& social = Spawn<SignIn>();
    EXPECT_FALSE(social.GetAvatarFacebook());
    EXPECT_EQ(social.ConvertAvatarToBase64(), "");

    // The sides differ, so that a swap of width and height would show in both the sprite and the
    // PNG header.
    social._fbAvatarTexture = platform::Bitmap({3, 2}, {255, 0, 0, 255});
    EXPECT_EQ(social.GetAvatarFacebook()->Size(), engine::Vec2(3, 2));
    EXPECT_EQ(social.GetAvatarFacebook()->Pivot(), engine::Vec2(0, 0));
    // The signature of a PNG file, and a header that says 3 by 2.
    EXPECT_THAT(social.ConvertAvatarToBase64(),
                testing::StartsWith("iVBORw0KGgoAAAANSUhEUgAAAAMAAAAC"));
}

TEST_F(SocialTest, TheUserIsTheDevicesOwnWhileSignedIn) {
    const auto& social = Spawn<CSocialManager>();
    EXPECT_FALSE(social.SocialUser());
    // The device gives one name, which is expected in both the second and the third field of the
    // user.
    engine::Devices::Get().localUser = {.id = "7", .name = "Player", .signedIn = true};
    EXPECT_THAT(social.SocialUser(),
                testing::Optional(testing::FieldsAre("7", "Player", "Player")));
}

TEST_F(SocialTest, LosingTheNetworkTooReplacesTheSignInHandlerWithOneThatLogs) {
    auto& social = Spawn<SignIn>();
    social.LoginPlayService(
        [&](bool, const std::string& text, const auto&) { steps.push_back(text); });
    social.callbackLogin(true, "first", std::nullopt);
    InternetManager::internetCallback.Raise(false);
    social.callbackLogin(true, "second", std::nullopt);

    // The second call succeeded as well, but came after the network was lost, so it leaves no
    // step.
    EXPECT_EQ(TakeSteps(), Lines{"first"});
    EXPECT_EQ(TakeInfo(), Lines{"Authenticate Success: False"});
}

TEST_F(SocialTest, OnlyARemoteTextThatParsesChangesThePermissions) {
    auto& backEnd = Spawn<CPSocialManager>();
    // The last text has one valid field beside a string where a boolean belongs. The valid one
    // must not be applied alone, so all four texts leave the defaults: no fetching, but sending
    // allowed.
    for (const char* text :
         {"", "null", "{",
          R"({"_isPreventFetchFromServer":false,"_isPreventSendToServer":"yes"})"}) {
        backEnd.ReceiveRemoteConfig(text);
        EXPECT_FALSE(backEnd.IsAllowFetchDataFromServer()) << text;
        EXPECT_TRUE(backEnd.IsAllowSendDataToServer()) << text;
    }
    backEnd.ReceiveRemoteConfig(
        R"({"_isPreventFetchFromServer":false,"_isPreventSendToServer":true})");
    EXPECT_TRUE(backEnd.IsAllowFetchDataFromServer());
    EXPECT_FALSE(backEnd.IsAllowSendDataToServer());
}

TEST_F(SocialTest, ACompletionCallbackIsHeldOnceAndCalledAtOnceAfterSignIn) {
    struct Counter : engine::Object {
        void Count() { ++calls; }
        int calls = 0;
    } counter;
    auto& backEnd = Spawn<BackEnd>();
    backEnd.AssignCallbackOnCompleteAuthenticate(&counter, &Counter::Count);
    EXPECT_EQ(counter.calls, 0);
    backEnd._isAuthenticated = true;
    backEnd.AssignCallbackOnCompleteAuthenticate(&counter, &Counter::Count);
    EXPECT_EQ(counter.calls, 1);

    // The count is 1 here, from the assignment made after sign-in. This raise makes it 2; it would
    // be 3 if the pair were held twice. The raise after the removal adds nothing.
    backEnd.onCompleteAuthenticated.Raise();
    backEnd.UnAssignCallbackOnCompleteAuthenticate(&counter, &Counter::Count);
    backEnd.onCompleteAuthenticated.Raise();
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(SocialTest, OnlyCachedIdsAndARefusedApplicationAreEverAnswered) {
    auto& backEnd = Spawn<CPSocialManager>();
    const auto noteIds = [&](const Lines& ids) { steps.push_back(std::to_string(ids.size())); };
    backEnd.FetchOtherUserID(noteIds);
    backEnd.SetOtherPlayersIDsFetched({"a", "b"});
    backEnd.FetchOtherUserID(noteIds);
    backEnd.FetchOtherUserID();
    backEnd.ApplyToGroup("guild", NoteOutcome("joined"), Note("refused"));
    // The first fetch, with no ids cached, leaves no step at all rather than a "0".
    EXPECT_EQ(TakeSteps(), (Lines{"2", "refused"}));
}

}  // namespace
