/*
 * Holds the strings that say where in the game an action began, in three groups: general
 * placements, interstitials and rewarded videos. They are plain constants without any check that
 * they differ, so two placements with the same text cannot be told apart once sent. Names with a
 * slot must be formatted before use, and the others go out as they stand. Changing a text splits
 * the placement's history in two, while renaming a constant does not.
 */
#pragma once

/// Placements: the screen or moment from which an action starts. The sender fills in a "{0}".
struct LogWhere {
    // This and the next three take the same kind of value, so one game type gives a matching set:
    // "Rank" makes "Win_Rank", "Lose_Rank", "X2_Win_Rank" and "X2_Lose_Rank".
    static constexpr const char* Win_xGameType = "Win_{0}";
    static constexpr const char* Lose_xGameType = "Lose_{0}";
    static constexpr const char* X2Win_xGameType = "X2_Win_{0}";
    static constexpr const char* X2Lose_xGameType = "X2_Lose_{0}";
    // Normal, Rank and Daily end these three names and also those of `RewMainGame`, `RewRankGame`
    // and `RewDailyGame`, so the start of a mode and its win popup can be matched by their last
    // word.
    static constexpr const char* PlayMainGame = "Play_Game_Normal";
    static constexpr const char* PlayRankGame = "Play_Game_Rank";
    static constexpr const char* PlayDailyGame = "Play_Game_Daily";
    static constexpr const char* ReturnHome_x = "BackHome_Game_{0}";
    static constexpr const char* RankingGame = "Popup_RankingGame";
    static constexpr const char* DailyGame = "Popup_DailyGame";
    static constexpr const char* Achievement = "Popup_Achievement";
    static constexpr const char* EndlessFreeward = "Popup_EndlessFreeward";
    static constexpr const char* EndlessTimerFreeward = "Popup_EndlessTimerFreeward";
    // The text says "FreewayOffer" where the constant says `EndlessFreeward`, so a search for the
    // prefix "Popup_EndlessFreeward" does not find the claims. Item 2 gives
    // "Popup_FreewayOffer_Item_2".
    static constexpr const char* EndlessFreeward_ClaimX = "Popup_FreewayOffer_Item_{0}";
    static constexpr const char* BattlePass = "Popup_BattlePass";
    static constexpr const char* BattlePassInfo = "Popup_BattlePassInfo";
    static constexpr const char* BattlePassPurchase = "Popup_BattlePassPurchase";
    static constexpr const char* DailyPass = "Popup_DailyPass";
    static constexpr const char* PassItem = "Popup_PassItem";
    // `RewAdsTalent` below has this same text, so the two count as one placement. `AdsTalent` is
    // separate, as "Ads_Talent".
    static constexpr const char* Talent = "Popup_Talent";
    static constexpr const char* AdsTalent = "Ads_Talent";
    static constexpr const char* PointChest = "Popup_PointChest";
    static constexpr const char* Chest = "Chest";
    static constexpr const char* WheelMilestone = "Popup_WheelMilestone";
    static constexpr const char* WheelMission = "Popup_WheelMission";
    static constexpr const char* Wheel = "Popup_Wheel";
    // This and the next are spelled with a double l, and the claim after them with one. The prefix
    // "Popup_Wheel" matches all three, but "Popup_Wheel_" matches only the claim.
    static constexpr const char* Wheell_SpinAds = "Popup_Wheell_SpinAds";
    static constexpr const char* Wheell_SpinFreeTicket = "Popup_Wheell_SpinFreeTicket";
    static constexpr const char* Wheel_ClaimFreeTicket = "Popup_Wheel_ClaimFreeTicket";
    static constexpr const char* WheelInfo = "Popup_WheelInfo";
    // The banner's text begins with "Store_", which keeps it apart from the popup for the same
    // bonus below.
    static constexpr const char* Banner_AdsBonus = "Store_AdsBonus";
    static constexpr const char* Popup_AdsBonus = "Popup_AdsBonus";
    static constexpr const char* DailyLogin = "Popup_DailyLogin";
    static constexpr const char* EventBracket = "Event_Bracket";
    static constexpr const char* EventStar = "Event_Star";
    static constexpr const char* RewEventStarCompletion = "Popup_RewEventStarCompletion";
    static constexpr const char* RewEventStreak = "Event_Streak";
    static constexpr const char* RewMainGame = "Popup_Win_Normal";
    static constexpr const char* RewRankGame = "Popup_Win_Rank";
    static constexpr const char* RewDailyGame = "Popup_Win_Daily";
    static constexpr const char* FlashOffer = "Popup_FlashOffer";
    static constexpr const char* IdleEarn = "Popup_IdleEarn";
    static constexpr const char* UpgradeChestLuck = "Popup_UpgradeChestLuck";
    // There is no underscore before the slot: 3 gives "Missing_booster3". A separator, if wanted,
    // has to come with the value.
    static constexpr const char* BuyMissing_X = "Missing_booster{0}";
    static constexpr const char* MissionRoot = "Popup_MissionRoot";
    static constexpr const char* DailyMission = "Popup_DailyMission";
    static constexpr const char* Package_X = "Package_{0}";
    static constexpr const char* Piggy = "Popup_Piggy";
    static constexpr const char* Shop_BoosterItem_X = "Shop_Booster_{0}";
    // Also the beginning of every name made from `Store_X`, such as "Popup_Shop_Gems". Compare the
    // whole text to count only the shop itself.
    static constexpr const char* Store = "Popup_Shop";
    static constexpr const char* Store_X = "Popup_Shop_{0}";
    static constexpr const char* RewardsStepRoot = "RewardsStepRoot";
    static constexpr const char* UnlockRoom = "UnlockRoom";
    static constexpr const char* Gear = "Popup_Gear";
    static constexpr const char* UpgradeItemX = "UpgradeItem_{0}";
    static constexpr const char* RewAdsTalent = "Popup_Talent";
    static constexpr const char* InfiniteRotary = "Popup_InfiniteRotary";
    // The text says "Revive", so look for that word in a report and not for the constant's name.
    static constexpr const char* ReviseMainGame = "Revive_Game_Normal";
    static constexpr const char* BuySkill = "BuySkill";
    static constexpr const char* RerollSkill = "RerollSkill";
    // Two values meet fixed names further down: "Avatar" gives the text of `Avatar`, and "Frame"
    // that of `AvatarFrame`.
    static constexpr const char* Booster_X = "Booster_{0}";
    static constexpr const char* HelpGame_X = "Help_Game_{0}";
    static constexpr const char* SkipTimeBag = "Popup_SkipTimeBag";
    static constexpr const char* X2Bag = "Popup_X2Bag";
    static constexpr const char* ChangeLanguage = "Popup_ChangeLanguage";
    static constexpr const char* RateGame = "Popup_RateGame";
    static constexpr const char* Rate5Star = "Popup_Rate5Star";
    static constexpr const char* RateLowerStar = "Popup_RateLowerStar";
    static constexpr const char* RateDecline = "Popup_RateDecline";
    // `LevelUp_X2` extends this text, so a match by prefix counts both popups.
    static constexpr const char* LevelUp = "Popup_LevelUp";
    static constexpr const char* LevelUp_X2 = "Popup_LevelUp_X2";
    static constexpr const char* PurchaseLiveAds = "Popup_PurchaseLiveAds";
    static constexpr const char* PurchaseLiveGem = "Popup_PurchaseLiveGem";
    static constexpr const char* ContinueEventStar = "Popup_ContinueEventStar";
    static constexpr const char* ContinueEventStreak = "Popup_ContinueEventStreak";
    static constexpr const char* Avatar = "Booster_Avatar";
    static constexpr const char* AvatarFrame = "Booster_Frame";
    static constexpr const char* BagFull = "Popup_BagFull";
};

/// Placements of interstitials.
struct LogAdsInterstitialWhere {
    // No name in this group has a slot, so each can itself fill one. Put into
    // `LogAnalyticsEvent::ShowAdsInter_X`, `END_GAME` would give "ad_interstitial_End_Game".
    static constexpr const char* GAME_STANDARD = "Game_Standard";
    static constexpr const char* GAME_QUICK_FIRE = "Game_Quick_Fire";
    static constexpr const char* GAME_STAR_EVENT = "Game_Star_Event";
    static constexpr const char* END_GAME = "End_Game";
    // Shares no text with `LogWhere::LevelUp`, which is "Popup_LevelUp", so the two need separate
    // filters.
    static constexpr const char* StoreLevelUp = "LvUp";
    static constexpr const char* OPEN_BOX = "Open_Box";
};

/// Placements of rewarded videos.
struct LogAdsVideoWhere {
    // These have no slots either. In `LogAnalyticsEvent::ShowAdsReward_X` this one would give
    // "ad_rewarded_Double_Win_Game".
    static constexpr const char* DOUBLE_WIN_GAME = "Double_Win_Game";
    static constexpr const char* FREE_COIN_HOME = "Free_Coin_Home";
    static constexpr const char* REDUCE_TIME_BAG = "Reduce_Time_Bag";
    static constexpr const char* WATCH_DEAL_SHOP = "Watch_Deal_Shop";
    static constexpr const char* OPEN_BAG_TAKE_ITEM = "Open_Bag_Take_Item";
    // From here on the words after "Play" are in lower case, unlike the names above. A comparison
    // that heeds case must use them exactly so.
    static constexpr const char* PLAY_BULLEYE_ADS = "Play_bulleye_ads";
    static constexpr const char* PLAY_WHEEL_ADS = "Play_wheel_ads";
    static constexpr const char* PLAY_BULLEYE_CONTINUE = "Play_bulleye_continue";
};
