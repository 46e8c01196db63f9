#pragma once

#include <string>

#include "services/callback.h"

namespace Veltra {

/// A source of ads that needs no set-up record and no scene object. The game has none.
class AdProvide {
public:
    virtual ~AdProvide() = default;

    virtual void InitAds() = 0;
    virtual bool IsBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual bool IsInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestVideoReward() = 0;
    virtual bool IsVideoReward() = 0;
    virtual void ShowVideoReward(const Callback<bool>& callback = {}) = 0;
    virtual int CountVideo() = 0;
    virtual void Message(const std::string& message) = 0;
    virtual void Clear() = 0;
};

}  // namespace Veltra
