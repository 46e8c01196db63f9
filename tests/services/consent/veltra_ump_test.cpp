/*
 * Checks how a stored consent value is read, and that the consent form merely keeps its callbacks.
 * KeptConsentCallbacks exposes them, so the test can play the service that answers.
 */
#include "services/consent/veltra_ump.h"

#include "engine/store/settings.h"
#include "services/consent/kept_consent_callbacks.h"
#include "services/service_fixture.h"

namespace {

using support::Lines;
using ConsentTest = support::ServiceFixture;

TEST_F(ConsentTest, AnyStoredValueButMinusOneIsAnAnswer) {
    EXPECT_FALSE(VeltraUMP::isConsent());
    EXPECT_FALSE(VeltraUMP::isAdmobCanRequest());
    // Zero also counts as an answer; only -1 equals having nothing stored.
    for (const int stored : {0, 1, -1}) {
        engine::Settings::Get().SetInt("c_is_consent", stored);
        EXPECT_EQ(VeltraUMP::isConsent(), stored != -1);
        EXPECT_EQ(VeltraUMP::isAdmobCanRequest(), stored != -1);
    }
}

TEST_F(ConsentTest, TheFormKeepsTheLatestCallbacksAndCallsNone) {
    VeltraUMP::ShowConsentForm(NoteOutcome("old"), Note("old"), Note("old"));
    // Replaces all three callbacks, so "old" must never reach the diary.
    VeltraUMP::ShowConsentForm(NoteOutcome("answer"), Note("start"), Note("prompt"));
    RunFrames();
    EXPECT_EQ(TakeSteps(), Lines{});

    (*KeptConsentCallbacks::_onSetIronSourceConsent)(true);
    (*KeptConsentCallbacks::_onInitializeAdmob)();
    (*KeptConsentCallbacks::_onShowPopupATT)();
    EXPECT_EQ(TakeSteps(), (Lines{"answer yes", "start", "prompt"}));
}

}  // namespace
