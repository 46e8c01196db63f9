/*
 * Subscribes the adapter to connectivity changes when it is enabled, and looks up the main camera
 * on each request instead of storing it.
 */
#include "services/ads/networks/c_ad_gadsme.h"

#include "engine/render/camera.h"
#include "services/network/internet_manager.h"

void CAdGadsme::OnEnable() {
    Listen(this, InternetManager::internetCallback, &CAdGadsme::OnChangeNetwork);
}

engine::Camera* CAdGadsme::GameCamera() {
    return engine::Camera::Main();
}
