#include "services/attribution/veltra_ad_just_manager.h"

#include "services/network/internet_manager.h"
#include "services/purchases/iap_manager.h"

void VeltraAdJustManager::OnEnable() {
    InternetManager::internetCallback.AddOnce(this, &VeltraAdJustManager::OnInternetChange);
    IAPManager::onPurchaseCompleted.AddOnce(this, &VeltraAdJustManager::OnPurchaseSuccess);
}

void VeltraAdJustManager::OnDisable() {
    InternetManager::internetCallback.Remove(this, &VeltraAdJustManager::OnInternetChange);
    IAPManager::onPurchaseCompleted.Remove(this, &VeltraAdJustManager::OnPurchaseSuccess);
}
