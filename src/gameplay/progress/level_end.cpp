// How `GameLevelManager` ends a level. It is apart from the rest of the class because it alone
// reaches up, to the two dialogs and an analytics key.

#include "foundation/blocker_every_thing.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/progress/user_game_level_data_controller.h"
#include "presentation/dialogs/lose_game_dialog.h"
#include "presentation/dialogs/win_game_dialog.h"
#include "services/analytics/log_analytics_event.h"

namespace Game::Scripts::LevelSystem {

// The report goes out first, while the saved number is still that of the finished level and the
// loss count does not yet include this defeat. The result is then saved at once, without waiting
// for the dialog.
void GameLevelManager::OnGameOver(bool isGameOver, bool isWin) {
    if (!isGameOver) return;
    if (onLogGameOverCallback.HasHandlers()) {
        onLogGameOverCallback.Raise(isWin, 0, CurrentLevel(), ConvertCurrentRequirementToLog());
    }
    Core::Gameplay::Managers::GameController::I()->InformSpeedUpGameDefault();

    const int level = *currentLevel;
    if (isWin) {
        _pendingDialog = StartRoutine(ShowWinGameDialog(level));
        // A win on level 5 saves 6, while the dialog still gets 5 from the local copy. At the
        // largest int the number stays where it is.
        SetCurrentLevel(engine::SaturatingAdd(level, 1));
    } else {
        BlockerEveryThing::Block(true);
        _pendingDialog = StartRoutine(ShowLoseGameDialog());
        UserGameLevelDataController::Instance()->datas.LoseGame(level);
    }
}

GameLevelManager::Properties GameLevelManager::ConvertCurrentRequirementToLog() {
    const int losses = UserGameLevelDataController::Instance()->datas.GetLoseAttemp(CurrentLevel());
    return {{LogAnalyticsEvent::CONTINUE_AFTER_LOSE_TIME, losses}};
}

engine::Routine GameLevelManager::ShowWinGameDialog(int level) {
    if (confestiHolder) {
        confestiHolder->SetActive(true);
        OnStartShowConfetti.Raise();
    }
    // If the play is abandoned during this delay, CancelPendingDialog stops the routine and no
    // dialog appears; the next level is already saved by then.
    co_await engine::Delay(1.5f);

    const auto dialog = Dialogs::WinGameDialog::ShowDialog();
    if (!dialog) co_return;
    dialog->ParseData(level);
    co_await engine::NextFrame();
    engine::log::Info("ShowWinGameDialog: {}", level);
}

engine::Routine GameLevelManager::ShowLoseGameDialog() {
    co_await engine::NextFrame();
    engine::log::Info("ShowLoseGameDialog");
    co_await engine::Delay(1);

    Dialogs::LoseGameDialog::ShowDialog();
    // Lifted only after the dialog has been asked for, so the block covers the whole delay before
    // it.
    BlockerEveryThing::Block(false);
}

}  // namespace Game::Scripts::LevelSystem
