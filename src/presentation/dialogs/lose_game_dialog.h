#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "gameplay/flow/game_controller.h"
#include "presentation/dialogs/dialog.h"

class LoseGamePopupAnimator;

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Game::Scripts::Dialogs {

/// Says why the play was lost, and offers a paid continue or a replay. The first choice holds, and
/// takes effect once the dialog has closed.
class LoseGameDialog : public Dialog {
public:
    // What a continue buys. The timer and the move budget add it themselves.
    static constexpr float TIME_ADD_CONTINUE = 30;
    static constexpr int MOVE_ADD_CONTINUE = 3;

    static inline engine::Event<> onStartShowDialog;
    /// Despite its name, as the hide begins.
    static inline engine::Event<> onCompleteHideDialog;
    static inline engine::Event<> onClickReplay;
    /// The continue has been paid.
    static inline engine::Event<> onClickContinue;

    engine::Ref<engine::Label> txtCost;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Button> btnContinue;
    /// While it is held, the board shows through. May be absent.
    engine::Ref<engine::Button> btnHoldToReveal;
    std::vector<engine::Ref<LoseGamePopupAnimator>> loseGamePopupAnimator;
    int cashContinueGame = 50;
    /// Runs once after the dialog has closed.
    std::function<void()> OnClosed;

    /// Empty if the scene has none, or it is showing already.
    static engine::Ref<LoseGameDialog> ShowDialog();

    void ParseData();
    std::string GetCostText() const;
    bool IsCanUseCostRevive() const;

    void ClickReplay();
    void ClickContinuePlaying();
    void CloseDialog();

protected:
    void OnStart() override;
    void OnDestroy() override { revealTween.Kill(); }

    void AnimationShow() override;
    void OnCompleteShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;

private:
    using EndGameState = Core::Gameplay::Managers::EndGameState;

    void ForAnimators(void (LoseGamePopupAnimator::*call)()) const;
    void HoldReveal(bool held);

    EndGameState endGameState = EndGameState::None;
    bool isReplayLevel = false;
    bool isContinuePlaying = false;
    bool isHoldingReveal = false;
    engine::Tween revealTween;
};

}  // namespace Game::Scripts::Dialogs
