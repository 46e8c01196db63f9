#include "services/consent/veltra_ump.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/store/settings.h"

namespace {

constexpr int UNANSWERED = -1;

bool IsAnswered(const char* key) {
    return engine::Settings::Get().GetInt(key, UNANSWERED) != UNANSWERED;
}

}  // namespace

bool VeltraUMP::isConsent() {
    return IsAnswered(IS_CONSENT);
}

bool VeltraUMP::isAdmobCanRequest() {
    return IsAnswered(IS_ADMOB_REQUEST);
}

void VeltraUMP::ShowConsentForm(Callback<bool> onSetIronSourceConsent, Callback<> onInitializeAdmob,
                                Callback<> onShowPopupATT) {
    *_onSetIronSourceConsent = std::move(onSetIronSourceConsent);
    *_onInitializeAdmob = std::move(onInitializeAdmob);
    *_onShowPopupATT = std::move(onShowPopupATT);
}

void VeltraUMP::ShowPrivacyOptionsForm() {
    engine::log::Info("VeltraUMP > ShowPrivacyOptionsForm");
}
