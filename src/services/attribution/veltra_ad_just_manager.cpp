#include "services/attribution/veltra_ad_just_manager.h"

#include "services/network/internet_manager.h"
#include "services/purchases/iap_manager.h"

void VeltraAdJustManager::OnEnable() {
    Listen(InternetManager::internetCallback, &VeltraAdJustManager::OnInternetChange);
    Listen(IAPManager::onPurchaseCompleted, &VeltraAdJustManager::OnPurchaseSuccess);
}
