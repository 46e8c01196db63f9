#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/mono_singleton.h"
#include "services/analytics/kestrin.h"

struct CAdImpressionData;

/// The one place where what happens in the game becomes analytics calls.
///
/// While it is enabled, it reports the starts and ends of levels and the coins to `Kestrin`. Its
/// static operations pass named events on to the `CFirebaseManager`, and do nothing without one.
class LogGameAnalytics : public MonoSingleton<LogGameAnalytics> {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         std::int64_t parameterValue);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         int parameterValue);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         double parameterValue);
    static void LogEvent(const std::string& nameEvent,
                         const std::map<std::string, std::string>& values);
    /// Throws `std::invalid_argument`, and sends nothing, when a key occurs twice.
    static void LogEvent(const std::string& nameEvent, const Pairs& parameters);
    /// The same, with the pairs made from two lists. Lists of different lengths are logged.
    static void LogEvent(const std::string& nameEvent, const std::vector<std::string>& keys,
                         const std::vector<std::string>& correspondingValues);

    static void SetUserProperty(const std::string& propertyName, const std::string& userId);
    static void SetUserPropertyAndValue(const std::string& propertyName,
                                        const std::string& propertyValue);
    static void SetUserPropertyAndValue(const Pairs& properties);

    static void LogLevelUp(int level, const std::string& character);
    static void Purchase(const std::string& productId, float cost);
    static void LogAdView(const std::string& eventName, const CAdImpressionData& impressionData);
    static void LogTutorialStep(int /*tutorialStep*/) {}

protected:
    // For events that no part of the game raises.
    void OnMovesLeft(int movesLeft, int level, const Kestrin::Properties& eventProperties);
    void OnIAPPurchase(std::string_view currency, int amount, std::string_view itemType,
                       std::string_view itemId, std::string_view cartType);
    void OnUsePowerUp(std::string_view powerUpName, int level,
                      const Kestrin::Properties& eventProperties);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnPelmoraInitComplete(bool adConsent, bool trackingConsent);
    void OnGameStartLevel(int levelNumber);
    void OnGameFinished(bool isUserCompleteLevel, float score, int levelNumber,
                        const Kestrin::Properties& eventProperties);
    void OnCurrencyGive(std::string_view currency, int currencyAmount, std::string_view itemType,
                        std::string_view itemId);
    void OnCurrencyTaken(std::string_view currency, int currencyAmount, std::string_view itemType,
                         std::string_view itemId);
};
