#pragma once

#include <string>

#include "engine/store/record.h"

/// One completed purchase.
struct IAPPurchaseData {
    std::string keyIAP;  ///< The product's key.
    std::string receipt;
    std::string isoCurrencyCode;  ///< ISO 4217.
    std::string localizedPriceString;
    std::string transactionID;
    std::string where;  ///< The placement from which the purchase started.

    int CurrentUserLevel() const { return 1; }
    float Cost() const { return 0; }
    double DecimalCost() const { return 0; }

    void Describe(engine::RecordFields& fields) {
        fields.Add("keyIAP", keyIAP);
        fields.Add("receipt", receipt);
        fields.Add("isoCurrencyCode", isoCurrencyCode);
        fields.Add("localizedPriceString", localizedPriceString);
        fields.Add("transactionID", transactionID);
        fields.Add("where", where);
    }
};
