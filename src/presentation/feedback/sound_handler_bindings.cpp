// The part of `SoundHandler` that says which event plays which clip.

#include "engine/core/random.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/dialogs/lose_game_dialog.h"
#include "presentation/dialogs/settings_dialog.h"
#include "presentation/dialogs/win_game_dialog.h"
#include "presentation/features/game_next_feature_dialogs.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/feedback/sound_handler.h"
#include "presentation/feedback/sound_key.h"

namespace Game::Scripts::Feedbacks {
namespace {

using Core::Board::BoardWallGenerator;
using Core::Gameplay::Managers::GameController;
using Dialogs::LoseGameDialog;
using Dialogs::SettingsDialog;
using Dialogs::WinGameDialog;
using LevelSystem::GameLevelManager;
using NextFeatures::GameNextFeatureDialogs;

// The pattern is known only at run time, hence fmt::runtime. "Voice_Horn_{0}" with 7 gives
// "Voice_Horn_7".
std::string Numbered(const char* pattern, int number) {
    return fmt::format(fmt::runtime(pattern), number);
}

// The number is drawn again at each call, so repeated events can vary their clip.
std::string AnyNumbered(const char* pattern, int last) {
    return Numbered(pattern, engine::Random::Get().Int(1, last + 1));
}

}  // namespace

// Init calls this once. The bindings stay in place when sound is switched off, because
// PlayThisPoolFeedback checks the switch for each request. The settings dialog's two toggles are
// bound here as well, and they change the switches and play nothing.
void SoundHandler::RegisterCallback() {
    Listen(this, GameController::OnGameBegin, &SoundHandler::OnLevelStartCallback);
    // The lambda drops the event's argument, which the handler has no use for.
    Listen(BoardWallGenerator::OnWallsBroken, [this](const auto&) { OnDropItemDropCallback(); });
    Listen(this, GameLevelManager::OnStartShowConfetti, &SoundHandler::OnStartShowConfettiCallback);
    Listen(this, ButtonFeedback::onButtonClick, &SoundHandler::OnButtonClickCallback);
    Listen(this, LoseGameDialog::onStartShowDialog, &SoundHandler::OnShowLoseDialog);
    Listen(this, WinGameDialog::onStartShowDialog, &SoundHandler::OnShowWinDialog);
    Listen(this, WinGameDialog::onCollectCoin, &SoundHandler::OnCollectCoin);
    Listen(this, WinGameDialog::onCompleteHideDialog, &SoundHandler::OnHideWinDialog);
    Listen(this, GameNextFeatureDialogs::onStartShowDialog,
           &SoundHandler::OnStartShowDialogCallback);
    Listen(this, GameNextFeatureDialogs::onAbleToClose,
           &SoundHandler::OnAbleToCloseNewFeatureDialogCallback);
    Listen(this, SettingsDialog::OnToggleSoundFxs, &SoundHandler::OnSoundToggleCallback);
    Listen(this, SettingsDialog::OnToggleMusics, &SoundHandler::OnMusicToggleCallback);
}

void SoundHandler::OnLevelStartCallback() {
    // If the preload hasn't delivered this clip yet, it is heard when its own load ends, a little
    // after the level begins.
    PlayThisPoolFeedback(SoundKey::LevelStart);
}

void SoundHandler::OnDropItemDropCallback() {
    // The clip is the one BreakTile names, here at full volume and normal pitch.
    PlayThisPoolFeedback(SoundKey::DropItemDrop);
}

void SoundHandler::OnStartShowConfettiCallback() {
    // Three plays, at about 0, 0.3 and 0.6 s. They overlap if the clip is longer than 0.3 s, since
    // nothing waits for a play to end.
    StartRoutine(PlayRepeatedly(SoundKey::Confetti, 3, 0.3f, 0));
}

// Can be called directly; a raise of ButtonFeedback::onButtonClick ends up here too.
void SoundHandler::PlayButtonClick() {
    PlayThisPoolFeedback(SoundKey::ButtonClick);
}

void SoundHandler::OnButtonClickCallback() {
    PlayButtonClick();
}

void SoundHandler::OnShowLoseDialog() {
    PlayThisPoolFeedback(SoundKey::ShowLoseDialog);
}

void SoundHandler::OnShowWinDialog() {
    PlayThisPoolFeedback(SoundKey::ShowWinDialog);
}

void SoundHandler::OnCollectCoin() {
    PlayThisPoolFeedback(SoundKey::CollectCoin);
}

void SoundHandler::OnHideWinDialog() {
    // The coin transfer is heard when the win dialog has finished hiding, while OnCollectCoin
    // answers the dialog's separate coin event.
    PlayThisPoolFeedback(SoundKey::TransferCoin);
}

// Raised at the start of AnimationShow, so the sound begins as the panel starts to grow.
void SoundHandler::OnStartShowDialogCallback() {
    PlayThisPoolFeedback(SoundKey::UnlockNewFeature);
}

// Raised at the end of the reveal, just after the close button is enabled.
void SoundHandler::OnAbleToCloseNewFeatureDialogCallback() {
    PlayThisPoolFeedback(SoundKey::AbleToCloseNewFeatureDialog);
}

void SoundHandler::OnACellCollectedCallback(float fillPercent) {
    // This shares one throttle with the booster dock callback below, so a sound from either holds
    // back the other for innerCycleMin.
    PlayFill(SoundKey::CollectCell2Bucket, fillPercent);
}

void SoundHandler::OnACellCollectedToBoosterDockCallback(float fillPercent) {
    PlayFill(SoundKey::CollectCellBoosterDock, fillPercent);
}

void SoundHandler::OnCollectorTakeOffCallback() {
    PlayThisPoolFeedback(SoundKey::CollectorTakeOff);
}

void SoundHandler::OnFxItemSpawn() {
    // The factor multiplies the player's volume: at a soundVolume of 0.8, this plays at 0.4.
    PlayThisPoolFeedback(SoundKey::FxItemSpawn, 0.5f);
}

void SoundHandler::OnCellCollectorReadyCollectCallback() {
    PlayThisPoolFeedback(SoundKey::CollectCellCollector);
}

void SoundHandler::OnTransporterMoveStartCallback() {
    // A fifth of the set volume and a pitch of 0.5.
    PlayThisPoolFeedback(SoundKey::CollectorDequeue, 0.2f, 0.5f);
}

void SoundHandler::OnStickClickedSuccessCallback() {
    // Half volume and half pitch set this apart from the wall drop, which uses the same clip.
    PlayThisPoolFeedback(SoundKey::BreakTile, 0.5f, 0.5f);
}

void SoundHandler::OnStickClickedFailCallback() {
    PlayThisPoolFeedback(SoundKey::BreakTileFail);
}

void SoundHandler::OnCatDespawnCompleteCallback() {
    PlayThisPoolFeedback(SoundKey::CollectorComplete_Default);
}

void SoundHandler::OnStickGrindedCallback() {
    // The number completes the pattern, so the rattle clips need to exist under consecutive
    // numbers from 1.
    PlayThisPoolFeedback(AnyNumbered(SoundKey::BlockGrinding_X, 3));
}

void SoundHandler::OnStickTransferCompleteCallback() {
    PlayThisPoolFeedback(SoundKey::BlockTransferComplete, 0.5f);
}

void SoundHandler::OnBonusDockUnlockCallback() {
    PlayThisPoolFeedback(SoundKey::BonusDockUnlock);
}

void SoundHandler::OnTransporterHiddenVisibleCallback() {
    PlayThisPoolFeedback(SoundKey::HiddenBlock_BecomeVisible, 0.5f);
}

void SoundHandler::OnIceBlockerValueChangedCallback() {
    PlayThisPoolFeedback(SoundKey::IceBlocker_ValueChanged);
}

void SoundHandler::OnCellMoveCallback(int /*catID*/) {
    // The horn is picked at random whichever cat moves, unlike the jump below, which takes the
    // horns in turn.
    PlayThisPoolFeedback(AnyNumbered(SoundKey::CatHorn, 11), 0.2f, 0.9f);
}

void SoundHandler::OnCellJumpCompleteCallback(int catID) {
    constexpr int VOICES = 12;

    // Only one ID in five makes a sound: 1, 6 and 11 do, 2 to 5 do not. A negative ID never does,
    // as its remainder is zero or negative.
    if (catID % 5 != 1) return;
    PlayThisPoolFeedback(Numbered(SoundKey::CatHorn, catJumpSoundIndex), 0.1f, 0.9f);
    // Steps through 1 to 12 and back: 11 gives 12, and 12 gives 12 % 12 + 1 = 1. The index is
    // shared by all cats and moves only for jumps that pass the test above.
    catJumpSoundIndex = catJumpSoundIndex % VOICES + 1;
}

}  // namespace Game::Scripts::Feedbacks
