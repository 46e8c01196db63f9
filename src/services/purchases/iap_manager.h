#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "foundation/mono_singleton.h"
#include "services/callback.h"

struct IAPPurchaseData;

/// The door to in-app purchases. No store is reached, so nothing is bought and no outcome comes.
/// A store would start in `InitOrvikService`, and end each purchase with `PurchaseComplete` or
/// `PurchaseFail`.
class IAPManager : public MonoSingleton<IAPManager> {
public:
    static inline engine::Event<bool, const std::string&> onInitializeSucceeded;
    /// Whether it succeeded, and its record, which is null for a failure. It is raised before the
    /// buyer's own callback is called.
    static inline engine::Event<bool, const IAPPurchaseData*> onPurchaseCompleted;
    static inline engine::Event<> RestoreCompleted;

    std::string environment = "production";

    /// Replaces the callback of a purchase that has had no outcome; that one is never called.
    void BuyProduct(const std::string& key_iap, const std::string& where, Callback<bool> callback);
    void PurchaseWithProductId(const std::string& productId, const std::string& where);
    void RestorePurchase(const Callback<bool>& /*callback*/) {}

    /// The placeholder of a price that is not yet known.
    std::string FormatMoneyLocal(const std::string& /*key_iap*/) const { return "..."; }
    bool IsInitialized() const { return false; }

protected:
    virtual void ChangeNetwork(bool isNetwork);
    engine::Task<> InitOrvikService();
    void InitializePurchasing() {}
    std::string GetLocalPrice(const std::string& /*key_iap*/) const { return {}; }

    void PurchaseComplete(const IAPPurchaseData& data) { FinishPurchase(true, &data); }
    void PurchaseFail() { FinishPurchase(false, nullptr); }
    void LogAppflyerPurchase(const std::string& /*keyIAP*/, const std::string& /*iso*/,
                             const std::string& /*localizedPriceString*/,
                             const std::string& /*transactionID*/, const std::string& /*where*/) {}

    /// The placement of the purchase in progress.
    std::string logWhere;

private:
    void OnEnable() override;
    void FinishPurchase(bool success, const IAPPurchaseData* data);

    Callback<bool> purchaseCallback;
};
