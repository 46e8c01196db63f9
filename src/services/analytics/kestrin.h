#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/events/event.h"

/// The publisher's analytics, and the place where its service would attach. Each event is written
/// to the log at info level and handed to `onEventRecorded`. None is kept, and none leaves the
/// machine.
///
/// There is nothing to start up, so it counts as initialised from the first, with neither consent.
class Kestrin {
public:
    using Properties = std::map<std::string, std::any>;
    /// One argument of a call. One that was not given is `nullptr`.
    using Argument = std::variant<std::nullptr_t, bool, int, float, std::string, Properties>;

    struct Call {
        std::string name;  ///< The operation's own: "OnGameStarted".
        std::vector<Argument> arguments;
    };

    /// Raised by every operation that records an event.
    static inline engine::Event<const Call&> onEventRecorded;

    /// Calls `owner->handler(adConsent, trackingConsent)` at once, as initialisation is over.
    template <class Owner>
    static void SubscribeOnInitFinishedEvent(Owner* owner, void (Owner::*handler)(bool, bool)) {
        (owner->*handler)(false, false);
    }

    /// A handler is called as it subscribes and never again, so none is held.
    template <class Owner>
    static void UnsubscribeOnInitFinishedEvent(Owner*, void (Owner::*)(bool, bool)) {}

    static void OnGameStarted(int levelNumber, const std::optional<Properties>& eventProperties);
    static void OnGameFinished(bool levelComplete, float score, int levelNumber,
                               const Properties& eventProperties);
    static void TrackMovesLeft(int movesLeft, int level, const Properties& eventProperties);
    static void OnCurrencyGiven(std::string_view currency, int currencyAmount,
                                std::string_view itemType, std::string_view itemId);
    static void OnCurrencyTaken(std::string_view currency, int currencyAmount,
                                std::string_view itemType, std::string_view itemId);
    static void OnIAPPurchase(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view itemId, std::string_view cartType);
    static void OnPowerUpUsed(std::string_view powerUpName, int level,
                              const Properties& eventProperties,
                              const std::optional<std::string>& eventType);
};
