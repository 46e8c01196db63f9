/*
 * Runs the win dialog from its entry to its exit. `ShowDialog` starts the entry, and `ParseData`
 * then fills the texts and pays the reward. The end of the entry calls `OnCollectFxItem`, whose
 * count brings in the next-level button. A click on that button sets `nextLevel` and sends coins
 * whose callback closes the dialog, and the hide reads the flag to decide whether to reload the
 * world.
 */
#include "presentation/dialogs/win_game_dialog.h"

#include <utility>

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "presentation/effects/text_animation_ultis.h"
#include "presentation/feedback/button_feedback.h"
#include "presentation/hud/currency_top_ui.h"

namespace Game::Scripts::Dialogs {
namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Vec3;
namespace tween = engine::tween;

constexpr Vec3 SQUASHED{1.1f, 0.9f, 1};
constexpr Vec3 STRETCHED{0.9f, 1.1f, 1};
constexpr float TRAVEL_DURATION = 0.3f;
constexpr float BOUNCE_DURATION = 0.1f;

SceneObject& HolderOf(const engine::Button& button) {
    return *button.Owner().Parent();
}

engine::Tween PopIn(const engine::Button& button) {
    return tween::Scale(HolderOf(button), 1, 0.25f).SetEase(Ease::OutBack);
}

// Takes 0.1 seconds in all: 0.05 up to 1.1, then 0.05 back to 1, which starts only when the growth
// has completed.
void Pulse(SceneObject& icon) {
    constexpr float DURATION = 0.05f;
    tween::CompleteAll(icon);
    tween::Scale(icon, 1.1f, DURATION).SetEase(Ease::InOutBack).OnComplete([&icon] {
        tween::Scale(icon, 1, DURATION);
    });
}

}  // namespace

engine::Ref<WinGameDialog> WinGameDialog::ShowDialog() {
    auto* dialog = FindAndActivate<WinGameDialog>();
    if (dialog) dialog->AnimationShow();
    return dialog;
}

void WinGameDialog::ParseData(int level) {
    // The flags may still hold the last win's values. If `textEndgameAnim` stayed true,
    // `OnCollectFxItem` would return early and the next-level button would never come in.
    nextLevel = backToHome = textEndgameAnim = false;
    currentLevel = level;
    curRewardAmount = cashWinGame;
    // Level 0 and below count as the tutorial, so 0 reads "Tutorial Passed" and 3 reads "Level 3
    // Passed".
    isLevelTutorial = level <= 0;

    tmpTitle->SetText("WELL DONE!!!");
    txtLevel->SetText(isLevelTutorial ? "<wave a=0.2 f=1> Tutorial Passed"
                                      : fmt::format("<wave a=0.2 f=1> Level {} Passed", level));
    txtAmountReward->SetText("+0");

    btnNextLevel->SetInteractable(true);
    // `PopIn` scales from the present size up to 1, so the holder has to start at zero.
    HolderOf(*btnNextLevel).SetLocalScale(0);
    HolderOf(*btnNextLevel).SetActive(false);
    HolderOf(*btnX2Reward).SetActive(false);
    canvasGroupX2RewardBtn->SetAlpha(1);
    txtCostX2Reward->SetText("X2 Reward ");

    // Pays on each call, so the dialog must be filled once for each win. With the default reward,
    // level 3 adds 10 coins under "LevelEnd" and "Level3".
    Currency::UserGameCurrencyManager::Instance()->Add(Currency::InGameCurrencyType::Coin,
                                                       cashWinGame, "LevelEnd",
                                                       fmt::format("Level{}", currentLevel));
}

void WinGameDialog::OnCollectFxItem() {
    onCollectCoin.Raise();
    Pulse(*iconGoldRect);
    // The exchange sets the flag and returns its old value, so the first call goes on to the
    // count, while later ones only raise the event and pulse the icon.
    if (std::exchange(textEndgameAnim, true)) return;

    const auto offerNextLevel = [button = btnNextLevel] {
        HolderOf(*button).SetActive(true);
        PopIn(*button);
    };
    TextAnimationUltis::TMPAnimationFromTo(*txtAmountReward, 0, curRewardAmount, 0.2f, "+{0}",
                                           offerNextLevel);
}

void WinGameDialog::ClickNextLevel() {
    // Set before the coins leave, because their callback closes the dialog and `AnimationHide`
    // reads the flag then.
    nextLevel = true;
    // Stays off until the next `ParseData`, so a second click can't send a second batch of coins.
    btnNextLevel->SetInteractable(false);
    // Holds a reference that is tested on use, since the dialog may be gone by the time the coins
    // arrive.
    const auto close = [self = engine::Ref(this)] {
        if (self) self->CloseDialog();
    };
    CurrencyTopUI::Instance()->AddCurrency(cashWinGame, btnNextLevel->Owner().Position(), close);
    ButtonFeedback::onButtonClick.Raise();
    onClickNextLevel.Raise();
}

void WinGameDialog::ClickX2Reward() {
    ButtonFeedback::onButtonClick.Raise();
}

void WinGameDialog::ClickBackHome() {
    ButtonFeedback::onButtonClick.Raise();
    CloseDialog();
}

void WinGameDialog::CloseDialog() {
    // A second call during the hide would raise the event and reload the world again.
    if (IsClosing()) return;
    onCompleteHideDialog.Raise();
    AnimationHide();
}

void WinGameDialog::AnimationShow() {
    onStartShowDialog.Raise();
    panel->SetPosition(startPos->Position());
    panel->SetLocalScale(STRETCHED);
    SetAlpha(1);

    engine::Sequence entry = BeginShow();
    // The panel reaches its local origin in 0.3 seconds. Then come three beats of 0.1: with the
    // default offset they go to 25, to -25 and back to 0 at normal scale.
    entry.Append(tween::LocalMove(*panel, Vec3(0), TRAVEL_DURATION).SetEase(Ease::Linear));
    AppendBounce(entry, SQUASHED, offsetScalePos);
    AppendBounce(entry, STRETCHED, -offsetScalePos);
    AppendBounce(entry, Vec3(1), 0);
    // The filling hides that button, so this is a pause before the count.
    if (!isLevelTutorial) entry.Append(PopIn(*btnX2Reward));
}

void WinGameDialog::AnimationHide() {
    // `ClickBackHome` doesn't set the flag, so that way out leaves the world as it is.
    if (nextLevel) Core::Gameplay::Managers::GameController::I()->ReloadGameWorld();

    engine::Sequence exit = BeginHide();
    AppendBounce(exit, SQUASHED, -offsetScalePos);
    AppendBounce(exit, STRETCHED, offsetScalePos);
    exit.Append(tween::Move(*panel, endPos->Position(), TRAVEL_DURATION).SetEase(Ease::Linear));
}

void WinGameDialog::OnCompleteHide() {
    // The hide leaves the panel squeezed and at `endPos`, so its place and scale are restored
    // here.
    panel->GetOrAdd<engine::AnchoredRect>().SetAnchoredPosition({});
    panel->SetLocalScale(1);
    Dialog::OnCompleteHide();
    nextLevel = false;
}

// The move is joined to the scaling, not appended, so a beat lasts 0.1 seconds instead of 0.2.
void WinGameDialog::AppendBounce(engine::Sequence& sequence, Vec3 scale, float y) const {
    sequence.Append(tween::Scale(*panel, scale, BOUNCE_DURATION).SetEase(Ease::Linear))
        .Join(tween::LocalMoveY(*panel, y, BOUNCE_DURATION));
}

}  // namespace Game::Scripts::Dialogs
