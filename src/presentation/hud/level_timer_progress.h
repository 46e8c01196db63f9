#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_data.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace Core::Board {
class BoardGenerator;
class Wall;
}  // namespace Core::Board

/// The level's countdown, as a text and a bar. It starts with the first broken wall, and loses the
/// play when it runs out. Times are seconds of game time.
class LevelTimerProgress : public engine::Component {
public:
    static constexpr float MIN_SLIDER_VALUE = 0.1f;
    static constexpr float MAX_SLIDER_VALUE = 1;
    /// What a continue adds.
    static constexpr int CONTINUE_SECONDS = 30;

    /// These four are found if the scene leaves them empty.
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Label> txtTimer;
    engine::Ref<engine::Image> fillImage;
    engine::SpritePtr sprNormal;

    engine::SpritePtr sprDanger;
    float defaultDuration = 180;  ///< For a level that gives none.
    float dangerThreshold = 30;

    float punchScaleAmount = 0.12f;
    float punchDuration = 0.4f;
    int punchVibrato = 6;
    float punchElasticity = 0.5f;
    engine::Vec3 dangerFillPunchScale{1.06f, 1.15f, 1};
    float dangerFillAnimDuration = 0.35f;  ///< Half a pulse.

    float StartingDuration() const { return startingDuration; }
    /// The time left. A continue may lift it above the starting duration.
    float CurrentDuration() const { return currentDuration; }
    bool IsCounting() const { return isCounting; }
    /// A continue does not end it.
    bool IsDanger() const { return isDanger; }

    /// Winds the timer up, to a second at least, and leaves it waiting for a break.
    void SetStartingDuration(float duration);
    void BindLevelData(const Core::Board::LevelDataPtr& levelData);
    /// Never beyond the starting duration. It does not start the countdown.
    void AddTime(float timeAdd);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void RegisterEvents();
    void HandleBoardCompleted(engine::Ref<Core::Board::BoardGenerator> generator,
                              const Core::Board::LevelDataPtr& levelData);
    void HandleLevelDataLoaded(const Core::Board::LevelDataPtr& data) { BindLevelData(data); }
    void HandleFirstClickSuccess(engine::Ref<Core::Board::Wall> wall);
    void HandleSetupLevel(int /*level*/) { ResolveAndBindLevelData(); }
    void HandleGameOver(bool isGameOver, bool isWin);
    void HandleContinue();

    void ResolveAndBindLevelData();
    void ResetState();
    void RunOut();
    static void TriggerTimeOver();

    void CheckDangerState();
    void LeaveDanger();
    void StartDangerFillAnimation();
    void StopDangerFillAnimation();
    void PlayPunchAnimation();
    void Refresh() const;

    float startingDuration = 180;
    float currentDuration = 180;
    bool isCounting = false;
    bool isDanger = false;
    bool isTimeOver = false;
    engine::Tween cachedPunchTween;
    engine::Tween dangerFillTween;
};
