#include "services/social/c_social_manager.h"

#include "engine/core/clock.h"
#include "engine/core/devices.h"
#include "engine/core/text_form.h"
#include "engine/log/log.h"
#include "engine/text/encoding.h"
#include "services/network/internet_manager.h"

namespace Dadoder::Social {

engine::SpritePtr CSocialManager::GetAvatarFacebook() const {
    if (_fbAvatarTexture.IsEmpty()) return nullptr;
    return std::make_shared<engine::Sprite>(_fbAvatarTexture, engine::Vec2(0, 0));
}

std::string CSocialManager::ConvertAvatarToBase64() const {
    if (_fbAvatarTexture.IsEmpty()) return {};
    return engine::Base64(_fbAvatarTexture.EncodePng());
}

std::string CSocialManager::GetPictureQuery(const std::string& facebookID, std::optional<int> width,
                                            std::optional<int> height,
                                            const std::optional<std::string>& type, bool onlyURL) {
    std::string parameters;
    if (width) parameters += fmt::format("&width={}", *width);
    if (height) parameters += fmt::format("&height={}", *height);
    if (type) parameters += "&type=" + engine::PercentEncoded(*type);
    if (onlyURL) parameters += "&redirect=false";

    std::string query = fmt::format("/{}/picture", engine::PercentEncoded(facebookID));
    if (!parameters.empty()) query += "?g" + parameters;
    return query;
}

void CSocialManager::CreateUserEmailPassword(const std::string& email, const std::string& password,
                                             const std::string& nickname) {
    OnCreateEmailComplete.Raise(email, password, nickname);
}

void CSocialManager::LoginEmailPassword(const std::string& email, const std::string& password) {
    OnLoginEmailComplete.Raise(email, password);
}

bool CSocialManager::IsLogin() const {
    return engine::Devices::Get().localUser.signedIn;
}

std::optional<SocialUserInfo> CSocialManager::SocialUser() const {
    if (!IsLogin()) return std::nullopt;
    const platform::LocalUser& user = engine::Devices::Get().localUser;
    return SocialUserInfo{.userId = user.id, .nickName = user.name, .userName = user.name};
}

void CSocialManager::ActiveGameService() {
    callbackLogin = [this](const auto&...) {
        engine::log::Info("Authenticate Success: {}", engine::BoolText(IsLogin()));
    };
}

void CSocialManager::HandleHideOrvik(bool isGameShown) {
    engine::Clock::Get().SetTimeScale(isGameShown ? 1 : 0);
}

void CSocialManager::OnEnable() {
    Listen(this, InternetManager::internetCallback, &CSocialManager::OnChangeNetwork);
}

}  // namespace Dadoder::Social
