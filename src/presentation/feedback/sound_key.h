/*
 * Names each use of a sound separately from the clip it plays. SoundHandler passes these strings
 * to the asset catalogue as addresses and uses them as keys of its clip cache, so a string must
 * match its asset exactly, including case. Several constants hold the same string and so share one
 * cached clip; when an asset is renamed, all of them have to change. A name with a placeholder
 * must be formatted before it is played.
 */
#pragma once

namespace Game::Scripts::Feedbacks {

/// The names of the clips, which are also their addresses. "{0}" stands for a number from 1 up.
struct SoundKey {
    static constexpr const char* StartDrag = "SFX_Move_Item_Aqua_1";
    static constexpr const char* EndDragFail = "SFX_Hit_Plastic_1";
    // The tick that LoopPlayerSoundCounter repeats.
    static constexpr const char* Counter = "SFX_Collect_Gem_3";
    static constexpr const char* CollectCoin = "SFX_UI_Fillup_Piggybank_Coin_Tier_2";
    // Volume and pitch follow the fill level, through PlayFill.
    static constexpr const char* CollectCell2Bucket = "GetIn";
    static constexpr const char* ShowWinDialog = "STGR_Cute_Bright_Success_Short_1";
    static constexpr const char* TransferCoin = "SFX_UI_Click_Buy_2";
    static constexpr const char* ShowLoseDialog = "STGR_Marimba_Fail_1";
    static constexpr const char* CollectNormal = "SFX_Object_Collect_Shiny_2";
    static constexpr const char* CollectRequirementUI = "SFX_Player_Collect_Pop_3";
    // The same clip as CollectorTakeOff and CollectCellBoosterDock; the handler plays it at half
    // volume for this use.
    static constexpr const char* FxItemSpawn = "SFX_Collect_Bright_1";
    static constexpr const char* Confetti = "SFX_Confetti_1";
    static constexpr const char* Applause = "SFX_Applause_Big_Loop_FadeOut";
    static constexpr const char* ButtonClick = "SFX_UI_Click_Generic_Cute";
    static constexpr const char* CollectCellCollector = "SFX_Collect_Soft_1";
    // Played by OnCatDespawnCompleteCallback.
    static constexpr const char* CollectorComplete_Default = "correct";
    static constexpr const char* CollectorDequeue = "AudioClip_Collector_Dequeue";
    static constexpr const char* CollectorTakeOff = "SFX_Collect_Bright_1";
    static constexpr const char* BreakTile = "AudioClip_Transfer_FirstTap";
    static constexpr const char* BreakTileFail = "SFX_Object_Merge_Fail_1";
    static constexpr const char* ObstacleAppear = "SFX_Object_Rattle_Pop_1";
    static constexpr const char* HiddenObstacleAppear = "SFX_Rattle_Item_Wooden_3";
    static constexpr const char* BreakOverlayObstacle = "bubble_effect_02";
    // IceShatter and GlobEaten name this clip too.
    static constexpr const char* BreakIceObstacle = "Ice";
    static constexpr const char* BreakHiddenObstacle = "SFX_Interact_Wood_1";
    static constexpr const char* LevelStart = "STGR_LevelStart_1";
    static constexpr const char* CollectCellBoosterDock = "SFX_Collect_Bright_1";
    static constexpr const char* UnlockNewFeature = "ev_shop_pop_up_unlock";
    static constexpr const char* AbleToCloseNewFeatureDialog = "LevelUp1";
    // A pattern for the numbered rattle clips. ObstacleAppear and ChainBreak name numbers 1 and 3
    // of the same series directly.
    static constexpr const char* BlockGrinding_X = "SFX_Object_Rattle_Pop_{0}";
    static constexpr const char* BlockTransferComplete = "Item_Fill_01";
    static constexpr const char* BonusDockUnlock = "AudioClip_BonusConveyor_Unlock";
    static constexpr const char* HiddenBlock_BecomeVisible = "AudioClip_HiddenKnit_BecameVisible";
    static constexpr const char* IceBlocker_ValueChanged = "AudioClip_IceBlocker_ChangeValue";
    static constexpr const char* MoveFail = "MoveFail";
    static constexpr const char* FrozenShapePieceExplosion = "FrozenShapePieceExplosion";
    static constexpr const char* ChainBreak = "SFX_Object_Rattle_Pop_3";
    static constexpr const char* MatchSuccess = "SFX_Merge_Pop_Mallet_02C";
    static constexpr const char* PackageLand = "SFX_Collect_Soft_1";
    static constexpr const char* ReturnSuccess = "SFX_Move_Item_Aqua_1";
    static constexpr const char* IceShatter = "Ice";
    // A pattern used for both moves and jumps. Jumps count up to 12, so Voice_Horn_1 to
    // Voice_Horn_12 must all be in the catalogue; a missing one leaves a warning and silence.
    static constexpr const char* CatHorn = "Voice_Horn_{0}";
    static constexpr const char* CatJump = "Voice_Jump";
    static constexpr const char* GlobEaten = "Ice";
    static constexpr const char* BucketCollect = "AudioClip_BonusConveyor_Unlock";
    // The same clip as BreakTile, so replacing that asset changes both sounds.
    static constexpr const char* DropItemDrop = "AudioClip_Transfer_FirstTap";
};

}  // namespace Game::Scripts::Feedbacks
