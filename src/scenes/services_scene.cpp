/*
 * Adds the managers for analytics, network, ads, purchases, attribution, social features and
 * Firebase. Each gets a child object under one "Services" object, which keeps them together in the
 * scene.
 */
#include "scenes/services_scene.h"

#include "engine/scene/scene_object.h"
#include "scenes/manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/log_game_analytics.h"
#include "services/attribution/veltra_ad_just_manager.h"
#include "services/cloud/c_firebase_manager.h"
#include "services/network/internet_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/service_keys.h"
#include "services/social/c_social_manager.h"
#include "services/social/cp_social_manager.h"

namespace scenes {

void AddServices(engine::SceneObject& scene) {
    scene.AddChild("Services", [](engine::SceneObject& services) {
        AddManager<LogGameAnalytics>(services);
        AddManager<InternetManager>(services);
        AddManager<AdsManager>(services);
        AddManager<IAPManager>(services);
        // The tokens are assigned once the component exists, so its construction cannot make use
        // of them.
        AddManager<VeltraAdJustManager>(services).tokens = ServiceKeys::Load().attribution;
        AddManager<Dadoder::Social::CSocialManager>(services);
        AddManager<CPSocialManager>(services);
        AddManager<Dadoder::Firebase::CFirebaseManager>(services);
    });
}

}  // namespace scenes
