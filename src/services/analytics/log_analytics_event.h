/*
 * Holds the strings by which analytics events are told apart, all as compile-time constants that
 * need no start-up. A name without a slot can go straight to `LogGameAnalytics::LogEvent`. One
 * with a slot must be formatted first, because that class passes names on unchanged. What a report
 * would show is the string and not the constant's name, so renaming a constant changes nothing
 * outside the code, while editing its text begins a new event.
 */
#pragma once

/// Names of analytics events. The sender fills in a "{0}" or "{1}".
struct LogAnalyticsEvent {
    static constexpr const char* LOADING_START = "loading_start";
    static constexpr const char* LOADING_FINISH = "loading_finish";
    static constexpr const char* START_SESSION = "Start_Session";
    static constexpr const char* FIRST_SESSION = "First_Session";
    static constexpr const char* TUTORIAL = "Tutorial";
    // Step 3 gives "Tutorial_Complete_Step_3", so each step is an event of its own and not a
    // parameter of a shared one.
    static constexpr const char* TUTORIAL_COMPLETE_STEP = "Tutorial_Complete_Step_{0}";
    static constexpr const char* LEVEL_UP = "Level_Up";
    static constexpr const char* LEVEL_UP_AT_LEVEL = "Pass_Level_{0}";
    static constexpr const char* START_GAME = "game_level_start";
    static constexpr const char* COMPLETE_GAME = "game_level_complete";
    static constexpr const char* FAIL_GAME = "game_level_fail";
    static constexpr const char* INIT_GAME_X = "game_level_init_{0}";
    // Filled with 12 this is "game_level_start_12", which is a different event from `START_GAME`.
    // Sending one does not count towards the other.
    static constexpr const char* START_GAME_X = "game_level_start_{0}";
    static constexpr const char* FAIL_GAME_X = "game_level_fail_{0}";
    static constexpr const char* COMPLETE_GAME_X = "game_level_complete_{0}";
    static constexpr const char* GAME_BLOCK_BROKEN_X = "game_block_broken_{0}";
    static constexpr const char* GAME_BLOCK_BREAK_FAIL = "game_block_break_fail";
    static constexpr const char* GAME_BUCKET_FILLED_X = "game_bucket_filled_{0}";
    static constexpr const char* GAME_WIN_DIALOG_SHOW = "game_win_dialog_show";
    static constexpr const char* GAME_LOSE_DIALOG_SHOW = "game_lose_dialog_show";
    static constexpr const char* GAME_WIN_NEXT_LEVEL_CLICK = "game_next_level_click";
    static constexpr const char* GAME_LOSE_REPLAY_CLICK = "game_replay_click";
    static constexpr const char* GAME_LOSE_CONTINUE_CLICK = "game_continue_click";
    static constexpr const char* GAME_WIN_DIALOG_CLOSE = "game_win_dialog_close";
    static constexpr const char* GAME_LOSE_DIALOG_CLOSE = "game_lose_dialog_close";
    // The slot sits inside the name, so appending a value will not do: 4 must give
    // "tut_obsle_4_init".
    static constexpr const char* TUTORIAL_OBSTACLE_X_INIT = "tut_obsle_{0}_init";
    static constexpr const char* TUTORIAL_OBSTACLE_X_APPEAR = "tut_obsle_{0}_appear";
    static constexpr const char* TUTORIAL_OBSTACLE_X_CLEARED = "tut_obsle_{0}_cleared";
    // The only name here with two slots, so the order of the arguments matters. "Hard" and then 7
    // give "level_complete_Hard_7", which `CompleteLv_X` would also give for the single value
    // "Hard_7".
    static constexpr const char* CompleteLV_TYPE_X = "level_complete_{0}_{1}";
    static constexpr const char* CompleteLv_X = "level_complete_{0}";
    static constexpr const char* EndLv_X = "level_end_{0}";
    static constexpr const char* ShowAdsInter_X = "ad_interstitial_{0}";
    static constexpr const char* ShowAdsReward_X = "ad_rewarded_{0}";
    static constexpr const char* ClickImpression_X = "impression_click_{0}";
    static constexpr const char* ShowImpression_X = "impression_{0}";
    static constexpr const char* Exchange_Skipit_Ticket = "impression_exchange_reward";
    static constexpr const char* PurchaseIAP_X = "iap_purchase_{0}";
    static constexpr const char* USE_BOOSTING = "Use_Boosting";
    static constexpr const char* BUCKET_LEFT = "bucket_left";
    static constexpr const char* STATE_BELT_INDEX = "state_belt_{0}";
    static constexpr const char* REVISE_GAME = "Revise_Game";
    static constexpr const char* LOG_INCOME_EVENT = "LOG_INCOME_EVENT";
    static constexpr const char* CLAIM_REWARDS_STEP = "CLAIM_REWARDS_STEP";
    static constexpr const char* REACH_VIP = "REACH_VIP";
    static constexpr const char* CLAIM_MISSION_ROOT = "CLAIM_MISSION";
    static constexpr const char* COMPLETE_BUY_SHOP_ITEM = "BUY_SHOP_ITEM";
    static constexpr const char* SHOW_FLASHOFFER = "SHOW_FLASHOFFER";
    static constexpr const char* CLAIM_FLASHOFFER = "CLAIM_FLASHOFFER";
    // The text shares no word with the constant's name, so look for "COMPLETE_LINK_ACCOUNT" when
    // matching a report to the code.
    static constexpr const char* COMPLETE_LOGIN = "COMPLETE_LINK_ACCOUNT";
    static constexpr const char* LOG_FREE_EVENT = "O_FREE";
    static constexpr const char* LOG_COIN_EVENT = "O_COIN";
    static constexpr const char* LOG_GEM_EVENT = "O_GEM";
    static constexpr const char* LOG_ADS_EVENT = "O_ADS";
    static constexpr const char* LOG_IAP_EVENT = "O_IAP";
    // The filled name can meet one of the fixed names above: "COIN" gives "O_COIN", the same event
    // as `LOG_COIN_EVENT`. A value used here must differ from FREE, COIN, GEM, ADS and IAP to be
    // counted apart.
    static constexpr const char* LOG_OTHER_BOOSTER_EVENT = "O_{0}";
    static constexpr const char* WHELL_SPIN = "WHELL_SPIN";

    /// The key of a level's earlier losses among the properties of its end.
    static constexpr const char* CONTINUE_AFTER_LOSE_TIME = "CONTINUE_TIME";
    static constexpr const char* Attemp = "Attemp";
};
