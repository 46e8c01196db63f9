/*
 * Offers a replay or a paid continue after a loss, and acts on the choice only when the hide has
 * finished. A click sets one flag and closes the dialog; OnCompleteHide later reads that flag and
 * calls GameController. ShowDialog runs ParseData first, because the title and the continue button
 * depend on the loss and the balance at that moment.
 */
#include "presentation/dialogs/lose_game_dialog.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_trigger.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "presentation/dialogs/lose_game_popup_animator.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/hud/currency_top_ui.h"

namespace Game::Scripts::Dialogs {
namespace {

using Core::Gameplay::Managers::GameController;
using Currency::InGameCurrencyType;
using Currency::UserGameCurrencyManager;

constexpr float REVEAL_ALPHA = 0.07f;
constexpr float REVEAL_DURATION = 0.3f;

}  // namespace

engine::Ref<LoseGameDialog> LoseGameDialog::ShowDialog() {
    auto* dialog = FindAndActivate<LoseGameDialog>();
    if (dialog) {
        dialog->ParseData();
        dialog->AnimationShow();
    }
    return dialog;
}

void LoseGameDialog::OnStart() {
    if (!btnHoldToReveal) return;
    auto& trigger = btnHoldToReveal->Owner().GetOrAdd<engine::PointerTrigger>();
    const auto bind = [this](engine::Event<>& event, bool held) {
        // GetOrAdd may return a trigger that was there before, so its events are emptied before
        // this dialog listens.
        event.Clear();
        Listen(event, [this, held] { HoldReveal(held); });
    };
    bind(trigger.onDown, true);
    bind(trigger.onUp, false);
    // Sliding off the button counts as letting go. If a release follows, HoldReveal ignores it, as
    // the state is already false.
    bind(trigger.onExit, false);
}

void LoseGameDialog::ParseData() {
    endGameState = GameController::I()->endGameState;
    txtCost->SetText(GetCostText());
    btnContinue->SetInteractable(IsCanUseCostRevive());
    ForAnimators(&LoseGamePopupAnimator::Setup);

    // Any other end state leaves the title as it was.
    if (endGameState == EndGameState::OutOfTime) txtTitle->SetText("<swing> OUT OF TIME");
    if (endGameState == EndGameState::OutOfTap) txtTitle->SetText("<swing> OUT OF TAP");
}

std::string LoseGameDialog::GetCostText() const {
    return fmt::format(R"({} <sprite name="coin">)", cashContinueGame);
}

bool LoseGameDialog::IsCanUseCostRevive() const {
    return UserGameCurrencyManager::Instance()->IsCanUse(InGameCurrencyType::Coin,
                                                         cashContinueGame);
}

void LoseGameDialog::ClickReplay() {
    if (IsClosing()) return;
    ButtonFeedback::onButtonClick.Raise();
    isReplayLevel = true;
    onClickReplay.Raise();
    CloseDialog();
}

void LoseGameDialog::ClickContinuePlaying() {
    // The dialog stays active while it shrinks, so without this check a second click could pay
    // twice.
    if (IsClosing()) return;
    ButtonFeedback::onButtonClick.Raise();
    // The balance is read again, since the button's state dates from ParseData.
    if (!IsCanUseCostRevive()) return;

    // The counter counts down from the balance that it finds, so it goes first.
    CurrencyTopUI::Instance()->UseCurrency(cashContinueGame);
    UserGameCurrencyManager::Instance()->Use(
        InGameCurrencyType::Coin, cashContinueGame, "Revive",
        fmt::format("Level{}", LevelSystem::GameLevelManager::CurrentLevel()));
    isContinuePlaying = true;
    onClickContinue.Raise();
    CloseDialog();
}

void LoseGameDialog::CloseDialog() {
    if (IsClosing()) return;
    onCompleteHideDialog.Raise();
    AnimationHide();
}

void LoseGameDialog::AnimationShow() {
    onStartShowDialog.Raise();
    panel->SetLocalScale(0);
    SetAlpha(1);
    BeginShow().Append(GrowPanel());
}

void LoseGameDialog::OnCompleteShow() {
    ForAnimators(&LoseGamePopupAnimator::StartAnimation);
}

void LoseGameDialog::AnimationHide() {
    ForAnimators(&LoseGamePopupAnimator::StopAnimation);
    revealTween.Kill();  // The fade belongs to the hide from here on.
    Dialog::AnimationHide();
}

void LoseGameDialog::OnCompleteHide() {
    Dialog::OnCompleteHide();
    // HoldReveal ignores a release once the hide has begun. If the flag stayed true, the first
    // press of the next show would be taken for a repeat and do nothing.
    isHoldingReveal = false;
    // Both flags are cleared before the controller is called, so the next show starts without a
    // choice. Closing without a choice calls neither branch.
    const bool replay = std::exchange(isReplayLevel, false);
    const bool resume = std::exchange(isContinuePlaying, false);

    if (replay) {
        GameController::I()->ReloadGameWorld();
    } else if (resume) {
        GameController::I()->ContinueAfterLoss();
    }
    // The member is emptied before the callback runs, so the callback may set a new one for the
    // next close.
    if (const auto closed = std::exchange(OnClosed, nullptr)) closed();
}

void LoseGameDialog::ForAnimators(void (LoseGamePopupAnimator::*call)()) const {
    for (const auto& animator : loseGamePopupAnimator) {
        if (animator) (*animator.*call)();
    }
}

void LoseGameDialog::HoldReveal(bool held) {
    // A new fade during the hide would pull at the same alpha as the hide's own fade.
    if (IsClosing() || held == isHoldingReveal) return;
    isHoldingReveal = held;
    revealTween.Kill();
    revealTween = FadeTo(held ? REVEAL_ALPHA : 1, REVEAL_DURATION);
}

}  // namespace Game::Scripts::Dialogs
