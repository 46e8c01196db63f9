/*
 * Routes analytics along two separate paths. The static operations look up the current
 * `CFirebaseManager` at the moment of the call and forward to it, dropping the call when there is
 * none. The instance's handlers, attached in `OnEnable`, turn events of the level and currency
 * managers into `Kestrin` calls and never touch the cloud. The list forms of `LogEvent` narrow
 * step by step, from two lists to pairs to a map, and only the map form sends. Nothing is queued,
 * so an event logged before the manager exists is lost.
 */
#include "services/analytics/log_game_analytics.h"

#include <stdexcept>

#include "engine/core/text_form.h"
#include "engine/log/log.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "services/cloud/c_firebase_manager.h"

using Game::Scripts::Currency::UserGameCurrencyManager;
using Game::Scripts::LevelSystem::GameLevelManager;

namespace {

/// Null when none is registered.
Dadoder::Firebase::CFirebaseManager* Cloud() {
    // Asked anew for each call and not stored, so a pointer is not kept past the manager's
    // destruction.
    return Dadoder::Firebase::CFirebaseManager::Instance().Get();
}

}  // namespace

void LogGameAnalytics::LogEvent(const std::string& eventName) {
    if (auto* cloud = Cloud()) cloud->LogEvent(eventName);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                std::int64_t parameterValue) {
    if (auto* cloud = Cloud()) cloud->LogEvent(eventName, parameterName, parameterValue);
}

// Needed beside the 64-bit form: without it an `int` argument would convert equally well to
// `std::int64_t` and to `double`, and the call would be ambiguous.
void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                int parameterValue) {
    if (auto* cloud = Cloud()) cloud->LogEvent(eventName, parameterName, parameterValue);
}

void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                const std::string& parameterValue) {
    if (auto* cloud = Cloud()) cloud->LogEvent(eventName, parameterName, parameterValue);
}

// A `float` argument lands here too, because widening it to `double` is a promotion and ranks
// above a conversion to an integer.
void LogGameAnalytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                                double parameterValue) {
    if (auto* cloud = Cloud()) cloud->LogEvent(eventName, parameterName, parameterValue);
}

void LogGameAnalytics::LogEvent(const std::string& nameEvent,
                                const std::map<std::string, std::string>& values) {
    if (auto* cloud = Cloud()) cloud->LogEvent(nameEvent, values);
}

void LogGameAnalytics::LogEvent(const std::string& nameEvent, const Pairs& parameters) {
    // Building the map keeps one entry for each key and sorts by key, so the order of the pairs is
    // not passed on.
    const std::map<std::string, std::string> values(parameters.begin(), parameters.end());
    // A smaller map means that a key was repeated: the pairs (a, 1) and (a, 2) leave one entry
    // against two pairs. The check comes before the manager is looked up, so a repeated key throws
    // even when there is no cloud to send to.
    if (values.size() != parameters.size()) {
        throw std::invalid_argument(fmt::format("a key of \"{}\" occurs twice", nameEvent));
    }
    // The argument is a map, so this picks the map overload and does not call itself again.
    LogEvent(nameEvent, values);
}

void LogGameAnalytics::LogEvent(const std::string& nameEvent, const std::vector<std::string>& keys,
                                const std::vector<std::string>& correspondingValues) {
    // The loop below indexes both lists by the position in `keys`, so a shorter list of values
    // would be read past its end. Two keys with one value are logged as an error and nothing is
    // sent. Two empty lists pass, and send the event with no values.
    if (keys.size() != correspondingValues.size()) {
        engine::log::Error("The number of keys must be the same as the number of values.");
        return;
    }
    // Pairs and not a map, so that a repeated key survives to the next overload and is rejected
    // there instead of being dropped here.
    Pairs parameters;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        parameters.emplace_back(keys[i], correspondingValues[i]);
    }
    LogEvent(nameEvent, parameters);
}

// Despite its name, `userId` carries the property's value: `SetUserPropertyAndValue` passes its
// `propertyValue` in that place.
void LogGameAnalytics::SetUserProperty(const std::string& propertyName, const std::string& userId) {
    if (auto* cloud = Cloud()) cloud->SetUserProperty(propertyName, userId);
}

void LogGameAnalytics::SetUserPropertyAndValue(const std::string& propertyName,
                                               const std::string& propertyValue) {
    SetUserProperty(propertyName, propertyValue);
}

void LogGameAnalytics::SetUserPropertyAndValue(const Pairs& properties) {
    // Sent one by one in the order given. Unlike the pairs of an event, a repeated name does not
    // throw: both values are sent, the later one last.
    for (const auto& [name, value] : properties) {
        SetUserProperty(name, value);
    }
}

void LogGameAnalytics::LogLevelUp(int level, const std::string& character) {
    if (auto* cloud = Cloud()) cloud->AnalyticsLevelUp(level, character);
}

void LogGameAnalytics::Purchase(const std::string& productId, float cost) {
    if (auto* cloud = Cloud()) cloud->AnalyticsPurchase(productId, cost);
}

// The impression is only passed on by reference, so its forward declaration is enough here.
void LogGameAnalytics::LogAdView(const std::string& eventName,
                                 const CAdImpressionData& impressionData) {
    if (auto* cloud = Cloud()) cloud->LogAdView(eventName, impressionData);
}

void LogGameAnalytics::OnMovesLeft(int movesLeft, int level,
                                   const Kestrin::Properties& eventProperties) {
    Kestrin::TrackMovesLeft(movesLeft, level, eventProperties);
}

void LogGameAnalytics::OnIAPPurchase(std::string_view currency, int amount,
                                     std::string_view itemType, std::string_view itemId,
                                     std::string_view cartType) {
    Kestrin::OnIAPPurchase(currency, amount, itemType, itemId, cartType);
}

void LogGameAnalytics::OnUsePowerUp(std::string_view powerUpName, int level,
                                    const Kestrin::Properties& eventProperties) {
    Kestrin::OnPowerUpUsed(powerUpName, level, eventProperties, std::nullopt);
}

void LogGameAnalytics::OnEnable() {
    // This calls `OnPelmoraInitComplete` before it returns, so the handler runs ahead of the
    // subscriptions below and must not rely on them. It runs again each time the component is
    // enabled.
    Kestrin::SubscribeOnInitFinishedEvent(this, &LogGameAnalytics::OnPelmoraInitComplete);
    Listen(this, GameLevelManager::onSetupLevel, &LogGameAnalytics::OnGameStartLevel);
    Listen(this, GameLevelManager::onLogGameOverCallback, &LogGameAnalytics::OnGameFinished);
    // Both currency handlers hear the same event, and the sign of the amount decides which of them
    // reports. A change of 50 is given as 50, a change of -30 is taken as 30, and 0 is reported by
    // neither.
    Listen(this, UserGameCurrencyManager::onLogChangeCurrency, &LogGameAnalytics::OnCurrencyGive);
    Listen(this, UserGameCurrencyManager::onLogChangeCurrency, &LogGameAnalytics::OnCurrencyTaken);
}

void LogGameAnalytics::OnDisable() {
    Kestrin::UnsubscribeOnInitFinishedEvent(this, &LogGameAnalytics::OnPelmoraInitComplete);
}

// The consents are only logged. Neither is kept, and no later call depends on them.
void LogGameAnalytics::OnPelmoraInitComplete(bool adConsent, bool trackingConsent) {
    engine::log::Info("PELMORA PACKAGE INIT COMPLETE || ADCONSENT: {} || TRACKING: {}",
                      engine::BoolText(adConsent), engine::BoolText(trackingConsent));
}

void LogGameAnalytics::OnGameStartLevel(int levelNumber) {
    Kestrin::OnGameStarted(levelNumber, std::nullopt);
}

void LogGameAnalytics::OnGameFinished(bool isUserCompleteLevel, float score, int levelNumber,
                                      const Kestrin::Properties& eventProperties) {
    Kestrin::OnGameFinished(isUserCompleteLevel, score, levelNumber, eventProperties);
}

void LogGameAnalytics::OnCurrencyGive(std::string_view currency, int currencyAmount,
                                      std::string_view itemType, std::string_view itemId) {
    if (currencyAmount > 0) Kestrin::OnCurrencyGiven(currency, currencyAmount, itemType, itemId);
}

void LogGameAnalytics::OnCurrencyTaken(std::string_view currency, int currencyAmount,
                                       std::string_view itemType, std::string_view itemId) {
    // The sign is turned, so `Kestrin` receives how much was taken as a positive number: -30
    // becomes 30.
    if (currencyAmount < 0) Kestrin::OnCurrencyTaken(currency, -currencyAmount, itemType, itemId);
}
