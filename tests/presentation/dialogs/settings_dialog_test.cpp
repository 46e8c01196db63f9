/*
 * Checks that showing an absent settings dialog leaves the scene empty, and which of its handlers
 * announce a provider.
 */
#include "presentation/dialogs/settings_dialog.h"

#include "support/engine_fixture.h"

namespace Game::Scripts::Dialogs {
namespace {

using SettingsDialogTest = support::EngineFixture;
using testing::ElementsAre;

TEST_F(SettingsDialogTest, WithoutOneInTheSceneTheBlockerIsNotTouched) {
    EXPECT_FALSE(SettingsDialog::ShowDialog());
    EXPECT_EQ(Scene().ChildCount(), 0) << "asking for the blocker would have created one";
}

TEST_F(SettingsDialogTest, OnlyTheSignInHandlersNameAProvider) {
    using D = SettingsDialog;
    auto& dialog = Spawn<D>();
    support::Lines providers;
    D::onLinkAccountCallback.Add(&dialog, [&](auto provider) { providers.emplace_back(provider); });

    // The four sign-in handlers come first and give their names in this order, with "Mail" for the
    // email one. The other four run with the same listener attached, so a name from any of them
    // would lengthen the list and fail the match.
    for (const auto handler :
         {&D::FacebookSignInHandler, &D::EmailSignInHandler, &D::AppleSignInHandler,
          &D::GoogleSignInHandler, &D::SwichAccountsHandler, &D::GuestModeHandler,
          &D::ClearCacheHandler, &D::DeleteAccountHandler}) {
        (dialog.*handler)();
    }
    EXPECT_THAT(providers, ElementsAre("Facebook", "Mail", "Apple", "Google"));
}

}  // namespace
}  // namespace Game::Scripts::Dialogs
