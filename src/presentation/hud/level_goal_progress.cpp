/*
 * Puts the filled share of the board on a slider. The events do not carry that share: their
 * handlers have UpdateProgress read it anew from the cell generator. Changes of cells and the
 * steps of a flood make the bar glide, while being enabled, a level's setup and a finished board
 * make it jump. The confetti's start punches the whole object instead.
 */
#include "presentation/hud/level_goal_progress.h"

#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/progress/game_level_manager.h"

using namespace Core::Board;
using Game::Scripts::LevelSystem::GameLevelManager;

void LevelGoalProgress::OnCreate() {
    if (!sliderProgress) return;
    // The range starts at 0 and not at the minimum, so that the least value, 0.1, still draws a
    // tenth of the bar.
    sliderProgress->SetRange(0, MAX_SLIDER_VALUE);
    sliderProgress->SetValue(MIN_SLIDER_VALUE);
}

void LevelGoalProgress::OnEnable() {
    RegisterEvents();
    // The board may have changed while this was disabled, so the bar catches up without a glide.
    Jump();
}

void LevelGoalProgress::OnDisable() {
    cachedSliderTween.Kill();
    cachedScaleTween.Kill();
}

void LevelGoalProgress::RegisterEvents() {
    using Self = LevelGoalProgress;
    Listen(this, BoardCellGenerator::OnCellsChangeStatus, &Self::HandleCellsChangeStatus);
    Listen(this, BoardSpreadController::OnSpreadAllCells, &Self::HandleSpreadAllCells);
    Listen(this, BoardSpreadController::OnSpreadEnd, &Self::HandleSpreadEnd);
    Listen(this, BoardGenerator::OnCompleteGenerateBoard, &Self::HandleBoardCompleted);
    Listen(this, GameLevelManager::onSetupLevel, &Self::HandleSetupLevel);
    Listen(this, GameLevelManager::OnStartShowConfetti, &Self::HandleStartShowConfetti);
}

void LevelGoalProgress::HandleBoardCompleted(engine::Ref<BoardGenerator> generator,
                                             const LevelDataPtr& /*levelData*/) {
    // Replaces the cached generator, since ResolveCellGenerator keeps the one it holds as long as
    // it is there.
    if (generator) boardCellGenerator = generator->Owner().Get<BoardCellGenerator>();
    Jump();
}

engine::Ref<BoardCellGenerator> LevelGoalProgress::ResolveCellGenerator() {
    if (const auto board = BoardGenerator::Instance(); board && !boardCellGenerator) {
        boardCellGenerator = board->Owner().Get<BoardCellGenerator>();
    }
    // The search of the world is the last resort. If it fails too, the next update tries again.
    if (!boardCellGenerator) boardCellGenerator = engine::World::Get().Find<BoardCellGenerator>();
    return boardCellGenerator;
}

void LevelGoalProgress::Jump() {
    Owner().SetLocalScale(1);
    UpdateProgress(true);
}

void LevelGoalProgress::UpdateProgress(bool instant) {
    if (!sliderProgress) return;
    const auto cells = ResolveCellGenerator();
    const float filled = cells ? cells->FilledPercentage() : 0;
    // A share of 0.05, or no generator at all, gives 0.1; a share of 0.5 stays 0.5.
    const float target = std::clamp(filled, MIN_SLIDER_VALUE, MAX_SLIDER_VALUE);

    if (instant) {
        // A glide left running would write over the value set here.
        cachedSliderTween.Kill();
        sliderProgress->SetValue(target);
    } else if (!engine::Approximately(sliderProgress->Value(), target)) {
        GlideTo(target);
    }
}

void LevelGoalProgress::GlideTo(float target) {
    constexpr float SECONDS_PER_BAR = 0.4f;

    engine::Slider& bar = *sliderProgress;
    // From 0.1 to 0.6 takes 0.4 * 0.5 = 0.2 seconds. A step of 0.1 would take 0.04 and is raised
    // to 0.12; the longest way, 0.9, would take 0.36 and is cut to 0.35.
    const float duration = std::clamp(SECONDS_PER_BAR * std::abs(target - bar.Value()),
                                      minAnimDuration, maxAnimDuration);
    const auto show = [&bar](float value) { bar.SetValue(value); };

    cachedSliderTween.Kill();
    cachedSliderTween =
        engine::tween::FromTo(bar, bar.Value(), target, duration, show).SetEase(animEase);
}

void LevelGoalProgress::PlayPunchAnimation() {
    cachedScaleTween.Kill();
    // The object's resting scale is taken to be 1, here as in Jump.
    Owner().SetLocalScale(1);
    cachedScaleTween = engine::tween::PunchScale(Owner(), {0.12f, 0.12f, 0}, 0.5f, 6, 0.5f);
}
