#pragma once

#include "services/consent/veltra_ump.h"

/// What a consent service would call once its form is answered.
struct KeptConsentCallbacks : VeltraUMP {
    using VeltraUMP::_onInitializeAdmob;
    using VeltraUMP::_onSetIronSourceConsent;
    using VeltraUMP::_onShowPopupATT;
};
