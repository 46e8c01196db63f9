#pragma once

#include <memory>

#include "services/ads/ad_records.h"

// Each network's set-up record. A factory gives all four units, inactive and with no id unless it
// says otherwise.

struct CAdmodData : CAdInitData {
    static std::shared_ptr<CAdmodData> CreateVeltra(bool isConsent);
};

struct CAdOrvikData : CAdInitData {
    static std::shared_ptr<CAdOrvikData> CreateVeltra(bool isConsent);
};

struct CAdIronsourceData : CAdInitData {
    /// In test mode, with its key from `ServiceKeys`.
    static std::shared_ptr<CAdIronsourceData> CreateVeltra(bool isConsent);
};

struct CAdMaxMediationData : CAdInitData {
    /// Every format but the banner is active, and every id is empty.
    static std::shared_ptr<CAdMaxMediationData> CreateVeltra(bool isConsent);
};

struct CAdGadsmeData : CAdInitData {
    /// In test mode, with its key from `ServiceKeys`.
    static std::shared_ptr<CAdGadsmeData> CreateVeltra(bool isConsent);
};
