#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/mono_singleton.h"
#include "services/attribution/attribution_tokens.h"

struct IAPPurchaseData;

/// Install attribution. It hears of reachability and of purchases, and reports neither. A service
/// would start in `OnInternetChange`, and send from `OnPurchaseSuccess` and `LogEvent`.
class VeltraAdJustManager : public MonoSingleton<VeltraAdJustManager> {
public:
    AttributionTokens tokens;

    void OnPurchaseSuccess(bool /*isSuccess*/, const IAPPurchaseData* /*dt*/) {}
    void LogEvent(const std::string& /*eventName*/) {}
    void LogEvent(const std::string& /*eventName*/,
                  const std::vector<std::pair<std::string, std::string>>& /*properties*/) {}

protected:
    virtual void OnInternetChange(bool /*isOn*/) {}

private:
    void OnEnable() override;
};
