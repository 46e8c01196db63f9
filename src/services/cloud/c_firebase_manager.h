#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "services/callback.h"

struct CAdImpressionData;
struct IAPPurchaseData;

namespace Dadoder::Firebase {

class VeltraAuthUser {
public:
    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string value) { _userId = std::move(value); }
    const std::string& Nickname() const { return _nickname; }
    void SetNickname(std::string value) { _nickname = std::move(value); }
    /// The picture's address.
    const std::string& Avatar() const { return _avatar; }
    void SetAvatar(std::string value) { _avatar = std::move(value); }

private:
    std::string _userId;
    std::string _nickname;
    std::string _avatar;
};

class FirestoreMessage {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }

private:
    std::string _id;
};

/// The cloud's analytics, authentication, database, document store, messaging and remote values.
/// None is reached: every operation returns at once and calls no callback. A back end would start
/// in `InitFirebase` and attach inside the empty operations; the virtual ones are those that the
/// analytics routing sends to.
class CFirebaseManager : public engine::Component {
public:
    static inline engine::Event<const VeltraAuthUser&> OnAuthSuccess;
    static inline engine::Event<> OnAuthFail;
    static inline engine::Event<> OnCreateUserFail;

    /// The one created last; empty before that and once it is destroyed.
    static engine::Ref<CFirebaseManager> Instance() { return _instance; }

    bool FirebaseInitialized() const { return _firebaseInitialized; }
    void SetFirebaseInitialized(bool initialized) { _firebaseInitialized = initialized; }

    void InitFirebaseAnalytics() {}
    void AnalyticsLogin() {}
    void AnalyticsAppOpen() {}
    void SetUserId(const std::string& /*userId*/) {}
    virtual void SetUserProperty(const std::string& /*propertyName*/,
                                 const std::string& /*userId*/) {}
    virtual void LogEvent(const std::string& /*name*/) {}
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/,
                          std::int64_t /*parameterValue*/) {}
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/,
                          int /*parameterValue*/) {}
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/,
                          const std::string& /*parameterValue*/) {}
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/,
                          double /*parameterValue*/) {}
    virtual void LogEvent(const std::string& /*nameEvent*/,
                          const std::map<std::string, std::string>& /*values*/) {}
    void LogEvent(const std::string& /*nameEvent*/,
                  const std::map<std::string, std::any>& /*values*/) {}
    virtual void AnalyticsLevelUp(int /*level*/, const std::string& /*parameterCharacter*/) {}
    virtual void AnalyticsPurchase(const std::string& /*productID*/, float /*cost*/) {}
    void AnalyticsPurchase(const IAPPurchaseData& /*dt*/) {}
    virtual void LogAdView(const std::string& /*eventName*/,
                           const CAdImpressionData& /*impressionData*/) {}

    std::string UserId() const { return {}; }
    bool IsSignIn() const { return false; }
    void InitAuth() {}
    /// Stops listening to the social sign-in, as being destroyed does.
    void OnDisableAuth();
    void SignInWithFacebook(const std::string& /*accessToken*/, bool /*callDelegate*/ = true) {}
    void SignInWithGoogle(const std::string& /*accessToken*/, bool /*callDelegate*/ = true) {}
    void SignInWithEmail(const std::string& /*email*/, const std::string& /*password*/) {}
    void CrreateWithEmail(const std::string& /*email*/, const std::string& /*password*/,
                          const std::string& /*nickname*/) {}
    void LogoutWithFacebook() {}

    void InitDatabase() {}
    void DatabaseGetData(const std::string& /*databaseName*/,
                         const Callback<bool, const std::any&>& /*callBack*/) {}
    void SaveDatabase(const std::string& /*databaseName*/, const std::string& /*json*/,
                      const Callback<bool>& /*callBack*/ = {}) {}

    void InitFireStore() {}
    void DestroyFireStore() {}
    void InitMessaging() {}
    void ToggleTokenOnInit() {}
    void InitRemoteConfigs() {}

protected:
    void OnEnableAuth();

private:
    void OnCreate() override;
    void InitFirebase() {}
    void GetData(const std::string& /*databaseName*/, const std::string& /*uid*/,
                 const Callback<bool, const std::string&>& /*callBack*/) {}

    void SocialManager_OnInitFacebookCompleted();
    void SocialManager_OnLoginFacebookCompleted();
    void SocialManager_OnLoginEmailCompleted(const std::string& email, const std::string& password);
    void SocialManager_OnLoginGoogleCompleted();
    void SocialManager_OnCreateEmailCompleted(const std::string& /*email*/,
                                              const std::string& /*password*/,
                                              const std::string& /*nickname*/) {}

    static inline engine::Ref<CFirebaseManager> _instance;
    /// The social sign-in, heard from creation until `OnDisableAuth` or destruction.
    engine::Subscriptions _auth;

    std::string topic = "TestTopic";  ///< For messaging.
    bool _firebaseInitialized = false;
};

}  // namespace Dadoder::Firebase
