/*
 * Attaches the manager to changes of reachability and to completed purchases when it is enabled,
 * which is when the empty handlers begin to be called.
 */
#include "services/attribution/veltra_ad_just_manager.h"

#include "services/network/internet_manager.h"
#include "services/purchases/iap_manager.h"

void VeltraAdJustManager::OnEnable() {
    Listen(this, InternetManager::internetCallback, &VeltraAdJustManager::OnInternetChange);
    Listen(this, IAPManager::onPurchaseCompleted, &VeltraAdJustManager::OnPurchaseSuccess);
}
