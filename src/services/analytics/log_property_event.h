/*
 * Holds the keys under which facts about a user are set, as opposed to the names of single events.
 * A key fits the first argument of `LogGameAnalytics::SetUserProperty`, or the first half of a
 * pair for `SetUserPropertyAndValue`.
 */
#pragma once

/// Names of the properties that analytics keeps for a user.
struct LogPropertyEvent {
    // The value that goes with a key is text as well, so a count such as 12 must be turned into
    // "12" before it is set.
    static constexpr const char* TotalDayaSinceInstal = "days_since_install";
    static constexpr const char* SigninPlatform = "signin_platform";
    static constexpr const char* TotalSessionsStarted = "sessions_started";
    static constexpr const char* TotalMatchesStarted = "matches_started";
    static constexpr const char* TotalMatchesCompleted = "matches_completed";
    static constexpr const char* TotalMatchesWin = "matches_won";
    static constexpr const char* TotalIAPSpend = "total_IAP_spend";
    static constexpr const char* AvgIAPPrice = "avg_IAP_price";
    static constexpr const char* MaxIAPPrice = "highest_IAP_price";
    static constexpr const char* LastIAPTransaction = "last_IAP";
    static constexpr const char* TotalIAPTransaction = "total_IAP_trans";
    // The capital S is part of the key, as it is in `SessionFirstUseGem`, while
    // `SessionFirstWatchAds` begins in lower case. Use the constants rather than typing a key by
    // hand.
    static constexpr const char* SessionFirstBuyIAP = "Session_first_IAP";
    static constexpr const char* FirstIAPItemPurchased = "first_IAP_key";
    static constexpr const char* TotalGemSpend = "total_gem_spend";
    static constexpr const char* AvgGemPrice = "avg_gem_price";
    static constexpr const char* MaxGemPrice = "highest_gem_price";
    static constexpr const char* LastGemTransaction = "last_gem";
    static constexpr const char* TotalGemTransaction = "total_gem_trans";
    static constexpr const char* SessionFirstUseGem = "Session_first_Gem";
    static constexpr const char* TotalRewardAdsWatch = "total_rew_ads";
    static constexpr const char* LastRewardAdsWatch = "last_rew_ads";
    static constexpr const char* AvgAdsPerDay = "avg_rew_ads_day";
    static constexpr const char* SessionFirstWatchAds = "session_first_ads";
    static constexpr const char* AdsLossRate = "ads_loss";
};
