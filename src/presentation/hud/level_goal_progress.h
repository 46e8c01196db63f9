#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_data.h"

namespace engine {
class Slider;
}

namespace Core::Board {
class BoardCellGenerator;
class BoardGenerator;
class Cell;
}  // namespace Core::Board

/// A bar that shows how much of the board is full of water, and never less than a tenth.
class LevelGoalProgress : public engine::Component {
public:
    static constexpr float MIN_SLIDER_VALUE = 0.1f;
    static constexpr float MAX_SLIDER_VALUE = 1;

    engine::Ref<engine::Slider> sliderProgress;
    /// The limits of a glide's length, which grows with its distance.
    float minAnimDuration = 0.12f;
    float maxAnimDuration = 0.35f;
    engine::Ease animEase = engine::Ease::OutCubic;

    void UpdateProgress(bool instant = false);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterEvents();
    void HandleCellsChangeStatus(engine::Ref<Core::Board::Cell> /*cell*/) { UpdateProgress(); }
    void HandleSpreadAllCells(bool /*isWin*/) { UpdateProgress(); }
    void HandleSpreadEnd() { UpdateProgress(); }
    void HandleBoardCompleted(engine::Ref<Core::Board::BoardGenerator> generator,
                              const Core::Board::LevelDataPtr& levelData);
    void HandleSetupLevel(int /*level*/) { Jump(); }
    void HandleStartShowConfetti() { PlayPunchAnimation(); }

    engine::Ref<Core::Board::BoardCellGenerator> ResolveCellGenerator();
    void Jump();
    void GlideTo(float target);
    void PlayPunchAnimation();

    engine::Ref<Core::Board::BoardCellGenerator> boardCellGenerator;
    engine::Tween cachedSliderTween;
    engine::Tween cachedScaleTween;
};
