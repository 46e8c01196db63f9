#include "services/network/internet_manager.h"

#include "engine/core/devices.h"

void InternetManager::SetIsInternet(bool reachable) {
    if (reachable == isInternet) return;
    isInternet = reachable;
    internetCallback.Raise(reachable);
}

void InternetManager::OnUpdate() {
    SetIsInternet(engine::Devices::Get().network->IsReachable());
}
