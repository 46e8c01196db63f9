#pragma once

#include <optional>
#include <string>

/// One ad unit of one format.
struct CAdData {
    bool isActive = false;  ///< The format is used with this network.
    std::optional<std::string> adId;
};

struct CAdBannerData : CAdData {
    int position = 0;  ///< The network's code for a place on the screen.
};
struct CAdInterstitialData : CAdData {};
struct CAdRewardData : CAdData {};
struct CAdOpenData : CAdData {};

/// What an adapter is set up with. Each network has a subclass, by which its adapter knows its own.
struct CAdInitData {
    virtual ~CAdInitData() = default;

    bool isConsent = false;
    bool isDebug = false;  ///< The network runs in its test mode.
    std::string adKey;     ///< The network's key for the game. Never log or store it.
    std::optional<CAdBannerData> bannerData;
    std::optional<CAdInterstitialData> interstitialData;
    std::optional<CAdRewardData> rewardData;
    std::optional<CAdOpenData> openData;
};

/// One request for an ad.
struct CAdInfoData {
    std::string adId;
    std::string where;  ///< The placement that asks.
    int level = 0;
};
