#pragma once

#include <string>

#include "engine/assets/data_asset.h"

namespace Game::Scripts::Dialogs {

/// The addresses of the pages that the game opens in the browser.
class WebPageConfigs : public engine::DataAsset<WebPageConfigs> {
public:
    static constexpr const char* PATH = "Configs/WebPageConfigs";

    std::string privacyPolicy;

    void Describe(engine::RecordFields& fields) { fields.Add("privacyPolicy", privacyPolicy); }
};

}  // namespace Game::Scripts::Dialogs
