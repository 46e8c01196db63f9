/*
 * Registers the newest manager as the shared instance and ties it to the social sign-in events.
 * `OnCreate` does both, and `OnDisableAuth` undoes only the second. The handlers write a line to
 * the log and start no sign-in.
 */
#include "services/cloud/c_firebase_manager.h"

#include "engine/log/log.h"
#include "services/social/c_social_manager.h"

namespace Dadoder::Firebase {

using Social::CSocialManager;

void CFirebaseManager::OnCreate() {
    // A later manager replaces an earlier one here, and from then on the static analytics
    // operations reach the later one.
    _instance = this;
    OnEnableAuth();
}

void CFirebaseManager::OnEnableAuth() {
    using Self = CFirebaseManager;
    _auth.Add(CSocialManager::OnInitFacebookCompleted, this,
              &Self::SocialManager_OnInitFacebookCompleted);
    _auth.Add(CSocialManager::OnLoginFacebookSuccessed, this,
              &Self::SocialManager_OnLoginFacebookCompleted);
    _auth.Add(CSocialManager::OnLoginEmailComplete, this,
              &Self::SocialManager_OnLoginEmailCompleted);
    // Its handler is empty, so creating an account leaves no line in the log.
    _auth.Add(CSocialManager::OnCreateEmailComplete, this,
              &Self::SocialManager_OnCreateEmailCompleted);
}

void CFirebaseManager::OnDisableAuth() {
    // Ends all four subscriptions together, so one added to `_auth` later needs no line of its own
    // here. The instance stays registered.
    _auth.End();
}

void CFirebaseManager::SocialManager_OnInitFacebookCompleted() {
    engine::log::Error("SocialManager_OnInitFacebookCompleted");
}

void CFirebaseManager::SocialManager_OnLoginFacebookCompleted() {
    engine::log::Error("SocialManager_OnLoginFacebookCompleted");
}

// The address and the password are left unnamed and are not written to the log.
void CFirebaseManager::SocialManager_OnLoginEmailCompleted(const std::string& /*email*/,
                                                           const std::string& /*password*/) {
    engine::log::Error("SocialManager_OnLoginCompleted");
}

void CFirebaseManager::SocialManager_OnLoginGoogleCompleted() {
    engine::log::Error("SocialManager_OnLoginCompleted");
}

}  // namespace Dadoder::Firebase
