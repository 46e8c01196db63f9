#pragma once

#include "engine/core/static.h"
#include "services/callback.h"

/// The user's consent to advertising. No form is shown. A consent service would show it from
/// `ShowConsentForm`, store the answer, and call the three callbacks that are kept here.
class VeltraUMP {
public:
    /// Whether the user has answered, whichever way.
    static bool isConsent();
    static bool isAdmobCanRequest();
    static bool IsPersonalizedAdsAllowed() { return false; }

    /// Keeps the callbacks, in place of earlier ones, for the rest of the run.
    static void ShowConsentForm(Callback<bool> onSetIronSourceConsent, Callback<> onInitializeAdmob,
                                Callback<> onShowPopupATT);
    static void ShowPrivacyOptionsForm();

protected:
    static constexpr const char* IS_CONSENT = "c_is_consent";
    static constexpr const char* IS_FIRST_OPEN = "c_is_first_open";
    static constexpr const char* IS_ADMOB_REQUEST = IS_CONSENT;

    static void AfterGetRemoteConfig() {}

    static inline engine::Static<Callback<bool>> _onSetIronSourceConsent;
    static inline engine::Static<Callback<>> _onInitializeAdmob;
    static inline engine::Static<Callback<>> _onShowPopupATT;
};
