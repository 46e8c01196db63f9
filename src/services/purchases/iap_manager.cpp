#include "services/purchases/iap_manager.h"

#include <utility>

#include "services/network/internet_manager.h"

void IAPManager::BuyProduct(const std::string& /*key_iap*/, const std::string& where,
                            Callback<bool> callback) {
    purchaseCallback = std::move(callback);
    logWhere = where;
}

void IAPManager::PurchaseWithProductId(const std::string& /*productId*/, const std::string& where) {
    logWhere = where;
}

void IAPManager::ChangeNetwork(bool isNetwork) {
    if (isNetwork) InitOrvikService().Forget();
}

engine::Task<> IAPManager::InitOrvikService() {
    co_return;
}

void IAPManager::OnEnable() {
    Listen(this, InternetManager::internetCallback, &IAPManager::ChangeNetwork);
}

void IAPManager::FinishPurchase(bool success, const IAPPurchaseData* data) {
    // Idle first: whoever hears the outcome may start the next purchase.
    const Callback<bool> buyer = std::exchange(purchaseCallback, nullptr);
    logWhere.clear();
    onPurchaseCompleted.Raise(success, data);
    CallIfSet(buyer, success);
}
