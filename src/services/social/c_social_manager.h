#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "platform/video/bitmap.h"
#include "services/callback.h"

namespace Dadoder::Social {

struct SocialUserInfo {
    std::string userId;
    std::string nickName;
    std::string userName;
};

/// Sign-in, sharing and friends. No service is reached, so nobody is ever signed in. One would
/// attach inside the empty operations, fill the user's fields, and raise the events of its
/// outcomes.
class CSocialManager : public engine::Component {
public:
    /// Success, a message, and the user when there is one.
    using LoginCallback = Callback<bool, const std::string&, const std::optional<SocialUserInfo>&>;

    /// The e-mail and the password, for whoever does the signing in. Never log or store them.
    static inline engine::Event<const std::string&, const std::string&> OnLoginEmailComplete;
    /// The same, and the nickname.
    static inline engine::Event<const std::string&, const std::string&, const std::string&>
        OnCreateEmailComplete;

    static inline engine::Event<> OnLoginFacebookSuccessed;
    static inline engine::Event<> OnLoginFacebookFailed;
    static inline engine::Event<> OnLogoutFacebookCompleted;
    static inline engine::Event<> OnShareFacebookComplete;
    static inline engine::Event<> OnShareFacebookError;
    static inline engine::Event<> OnInitFacebookCompleted;
    static inline engine::Event<> OnGetInfoFacebookUserCompleted;
    static inline engine::Event<> OnGetPictureFacebook;
    static inline engine::Event<> OnLoginGoogleSuccessed;
    static inline engine::Event<> OnLoginGoogleFailed;

    std::map<std::string, std::any> _dicFacebookUserDetails;
    std::string facebookUserId;
    std::string googleUserId;
    std::string googleAccessToken;

    /// The one created last.
    static engine::Ref<CSocialManager> Instance() { return _instance; }

    bool EnableFacebook() const { return false; }
    bool IsInitFacebook() const { return false; }
    bool IsLoginFacebook() const { return false; }
    bool HasFacebookAccessTokenString() const { return false; }
    std::string GetFacebookAccessTokenString() const { return {}; }

    void InitFacebook() {}
    void LogoutFB() {}
    void LoginFacebook() {}
    void LoginFacebook(const std::vector<std::string>& /*permissions*/) {}
    void GetInfoFacebookUser() {}
    void AppRequest(const std::vector<std::string>& /*listSend*/) {}
    void GetPlayerInfo() {}
    void GetPlayerPicture() {}
    void GetFriends() {}
    void GetInvitableFriends() {}
    void LoadImageWithFbId(const std::string& /*facebookId*/) {}
    void ShareFacebookLink(const std::string& /*linkStore*/, const std::string& /*nameGame*/,
                           const std::string& /*linkImageShareFB*/) {}
    void ShareFacebook(const std::string& /*linkStore*/, const std::string& /*nameGame*/,
                       const std::string& /*linkImageShareFB*/,
                       const std::string& /*linkDescription*/ = {}) {}

    /// A new sprite held by its corner, or null when there is no avatar.
    engine::SpritePtr GetAvatarFacebook() const;
    /// The avatar's PNG file in Base64, or "" when there is none.
    std::string ConvertAvatarToBase64() const;
    /// "/42/picture?g&width=100&type=square". The id and the type are percent-encoded.
    static std::string GetPictureQuery(const std::string& facebookID, std::optional<int> width = {},
                                       std::optional<int> height = {},
                                       const std::optional<std::string>& type = {},
                                       bool onlyURL = false);

    void InitEmailPass() {}
    void CreateUserEmailPassword(const std::string& email, const std::string& password,
                                 const std::string& nickname);
    void LoginEmailPassword(const std::string& email, const std::string& password);

    /// Whether the device's local user is signed in to its game services.
    bool IsLogin() const;
    std::optional<SocialUserInfo> SocialUser() const;
    const std::optional<std::string>& AuthCode() const { return authCode; }

    void InitGameServices() { ActiveGameService(); }
    void SocialInit() { ActiveGameService(); }
    /// Replaces the handler of the sign-in's result with one that logs it.
    void ActiveGameService();
    void LoginPlayService(
        const Callback<bool, const std::optional<SocialUserInfo>&>& /*callback*/) {}
    void LoginPlayService(LoginCallback callback) { callbackLogin = std::move(callback); }

    void InitGoogle() {}
    void LoginGoogle() {}
    bool IsLoginGoogle() const { return !googleAccessToken.empty(); }

protected:
    virtual void OnChangeNetwork(bool /*isOn*/) { ActiveGameService(); }
    void LoadFriendImgFromID(const std::string& /*userID*/,
                             const Callback<const platform::Bitmap&>& /*callback*/) {}
    /// Stops game time while a service's own screen hides the game.
    void HandleHideOrvik(bool isGameShown);

    platform::Bitmap _fbAvatarTexture;  ///< Empty when there is no avatar.
    std::string strQueryFields;
    bool _isActive = false;
    std::optional<std::string> authCode;
    LoginCallback callbackLogin;

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;

    static inline engine::Ref<CSocialManager> _instance;
};

}  // namespace Dadoder::Social
