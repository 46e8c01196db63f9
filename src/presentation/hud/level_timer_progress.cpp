/*
 * Runs the level's clock and shows it. Binding a level's data winds the time up and leaves the
 * clock waiting; a broken wall sets it going, a game over halts it, and a continue adds time and
 * starts it again. OnUpdate spends the time frame by frame and, at the end, reports the loss to
 * the game controller. At the danger threshold the bar's fill changes its sprite and pulses. The
 * flags isCounting, isTimeOver and isDanger carry this state between the handlers.
 */
#include "presentation/hud/level_timer_progress.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"

using namespace Core::Board;
using Core::Gameplay::Managers::EndGameState;
using Core::Gameplay::Managers::GameController;
using Game::Scripts::LevelSystem::GameLevelManager;

namespace {

/// The board is full, and only its flood's last pause stands before the win.
bool IsWinPending() {
    const auto board = BoardGenerator::Instance();
    // Both components are expected on the board's own object. A full board counts only while its
    // flood still spreads.
    return board && board->Owner().Get<BoardSpreadController>()->IsSpreading() &&
           board->Owner().Get<BoardCellGenerator>()->FilledPercentage() >= 1;
}

}  // namespace

void LevelTimerProgress::OnCreate() {
    if (!sliderProgress) sliderProgress = Owner().Find<engine::Slider>(engine::Inactive::Include);
    if (!txtTimer) txtTimer = Owner().Find<engine::Label>(engine::Inactive::Include);
    // The order matters: the fill is found through the slider, and the normal sprite is read from
    // the fill before danger can swap it.
    if (!fillImage && sliderProgress && sliderProgress->Fill()) {
        fillImage = sliderProgress->Fill()->Owner().Get<engine::Image>();
    }
    if (!sprNormal && fillImage) sprNormal = fillImage->GetSprite();

    if (sliderProgress) {
        sliderProgress->SetRange(MIN_SLIDER_VALUE, MAX_SLIDER_VALUE);
        sliderProgress->SetValue(MAX_SLIDER_VALUE);
    }
}

void LevelTimerProgress::OnEnable() {
    RegisterEvents();
    // Clears the flags even if no level data is found below; in that case the timer keeps the
    // duration it had.
    ResetState();
    ResolveAndBindLevelData();
    Refresh();
}

void LevelTimerProgress::OnDisable() {
    cachedPunchTween.Kill();
    StopDangerFillAnimation();
}

void LevelTimerProgress::RegisterEvents() {
    using Self = LevelTimerProgress;
    // Several of these events can bind the same level. Every bind winds the clock back to full and
    // stops it, so they have to come before the first broken wall.
    Listen(this, BoardGenerator::OnCompleteGenerateBoard, &Self::HandleBoardCompleted);
    Listen(this, BoardGenerator::OnLevelDataLoaded, &Self::HandleLevelDataLoaded);
    Listen(this, BoardWallGenerator::OnWallsBroken, &Self::HandleFirstClickSuccess);
    Listen(this, GameLevelManager::onSetupLevel, &Self::HandleSetupLevel);
    Listen(this, GameController::OnGameOver, &Self::HandleGameOver);
    Listen(this, GameController::OnContinue, &Self::HandleContinue);
}

void LevelTimerProgress::HandleBoardCompleted(engine::Ref<BoardGenerator> /*generator*/,
                                              const LevelDataPtr& levelData) {
    BindLevelData(levelData);
}

void LevelTimerProgress::HandleFirstClickSuccess(engine::Ref<Wall> /*wall*/) {
    // Further walls change nothing while the clock runs, and a wall that breaks after the time is
    // up does not restart it.
    if (!isTimeOver && !GameController::IsGameOver()) isCounting = true;
}

void LevelTimerProgress::HandleGameOver(bool isGameOver, bool /*isWin*/) {
    // The event also comes with false, which must not stop the clock.
    if (!isGameOver) return;
    isCounting = false;
    StopDangerFillAnimation();
}

void LevelTimerProgress::HandleContinue() {
    // Adds to what is left: 30 after running out, but 75 if the play was lost with 45 to go.
    currentDuration += CONTINUE_SECONDS;
    // OnUpdate would return at once if this stayed set.
    isTimeOver = false;
    isCounting = true;
}

void LevelTimerProgress::ResolveAndBindLevelData() {
    const auto levels = GameLevelManager::Instance();
    const auto board = BoardGenerator::Instance();
    // The level manager's data goes before the board's own.
    if (levels && levels->LevelData()) {
        BindLevelData(levels->LevelData());
    } else if (board && board->CurrentLevelData()) {
        BindLevelData(board->CurrentLevelData());
    }
}

void LevelTimerProgress::BindLevelData(const LevelDataPtr& levelData) {
    // Missing data and a duration of 0 or less both fall back to the default.
    const bool hasDuration = levelData && levelData->duration > 0;
    SetStartingDuration(hasDuration ? static_cast<float>(levelData->duration) : defaultDuration);
}

void LevelTimerProgress::SetStartingDuration(float duration) {
    // The floor of one second also keeps the division in Refresh away from zero.
    startingDuration = currentDuration = std::max(1.0f, duration);
    ResetState();
    Refresh();
}

void LevelTimerProgress::ResetState() {
    // Stops the clock but leaves the time itself alone; SetStartingDuration sets that first.
    isCounting = isTimeOver = false;
    LeaveDanger();
    cachedPunchTween.Kill();
    Owner().SetLocalScale(1);
}

void LevelTimerProgress::AddTime(float timeAdd) {
    // With 60 to start and 50 left, adding 20 gives 60. A negative amount takes time away, down to
    // 0; the loss then follows from OnUpdate if the clock is running.
    currentDuration = std::clamp(currentDuration + timeAdd, 0.0f, startingDuration);
    if (currentDuration > 0) isTimeOver = false;
    // At the threshold exactly, danger stays on, as CheckDangerState enters it there too.
    if (isDanger && currentDuration > dangerThreshold) LeaveDanger();
    Refresh();
    PlayPunchAnimation();
}

void LevelTimerProgress::OnUpdate() {
    if (!isCounting || isTimeOver || GameController::IsGameOver()) return;
    // What is left of a cleared play's time must not lose the play after it.
    if (GameController::IsAwaitingBoard()) return;

    const float left = currentDuration - engine::Clock::Get().Delta();
    if (left > 0) {
        currentDuration = left;
        CheckDangerState();
        Refresh();
    } else if (!IsWinPending()) {
        RunOut();
    }
}

void LevelTimerProgress::RunOut() {
    // Everything is settled and 00:00 is on display before the controller is told, so whatever a
    // handler changes during that call is not overwritten afterwards.
    currentDuration = 0;
    isTimeOver = true;
    isCounting = false;
    StopDangerFillAnimation();
    Refresh();
    TriggerTimeOver();
}

void LevelTimerProgress::TriggerTimeOver() {
    // Without a controller no loss is reported, yet the clock has stopped.
    if (const auto controller = GameController::I()) {
        controller->TriggerGameOver(false, EndGameState::OutOfTime);
    }
}

void LevelTimerProgress::CheckDangerState() {
    // The flag lets danger begin once; without it the sprite, pulse and punch would restart in
    // every frame.
    if (isDanger || currentDuration > dangerThreshold) return;
    isDanger = true;
    if (fillImage && sprDanger) fillImage->SetSprite(sprDanger);
    StartDangerFillAnimation();
    PlayPunchAnimation();
}

void LevelTimerProgress::LeaveDanger() {
    isDanger = false;
    if (fillImage && sprNormal) fillImage->SetSprite(sprNormal);
    StopDangerFillAnimation();
}

void LevelTimerProgress::StartDangerFillAnimation() {
    // Sets the fill back to scale 1, so that the pulse swings between 1 and the punch scale and
    // not from wherever an earlier one stopped.
    StopDangerFillAnimation();
    if (!fillImage) return;
    dangerFillTween =
        engine::tween::Scale(fillImage->Owner(), dangerFillPunchScale, dangerFillAnimDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo)
            .SetUnscaled();
}

void LevelTimerProgress::StopDangerFillAnimation() {
    dangerFillTween.Kill();
    if (fillImage) fillImage->Owner().SetLocalScale(1);
}

void LevelTimerProgress::PlayPunchAnimation() {
    cachedPunchTween.Kill();
    Owner().SetLocalScale(1);
    // This scales the whole object and the danger pulse just the fill, so both can run together.
    cachedPunchTween = engine::tween::PunchScale(Owner(), {punchScaleAmount, punchScaleAmount, 0},
                                                 punchDuration, punchVibrato, punchElasticity)
                           .SetUnscaled();
}

void LevelTimerProgress::Refresh() const {
    if (txtTimer) {
        // Rounded up, so that 00:00 does not show while time is left: 0.2 seconds read 00:01, and
        // 90.4 read 01:31.
        const int seconds = engine::SaturatingCast<int>(std::ceil(currentDuration));
        txtTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
    if (sliderProgress) {
        // With 30 of 60 seconds left this is 0.5, and the bar stands at 0.1 + 0.9 * 0.5 = 0.55.
        // Time above the starting duration, after a continue, is held at a full bar.
        const float left = engine::Clamp01(currentDuration / startingDuration);
        sliderProgress->SetValue(engine::Lerp(MIN_SLIDER_VALUE, MAX_SLIDER_VALUE, left));
    }
}
