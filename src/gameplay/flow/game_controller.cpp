/*
 * Runs a play as a chain of routines: the satellites get ready in turn, then events announce the
 * play, and a win, a loss or a reset closes it. The static flags carry the state between these
 * steps, so the order in which they change around each event decides what listeners see. A reset
 * goes through `Clear` before the start routine runs again. The countdown to a loss and the
 * closing speed-up each keep a handle, which is stopped before a new run begins.
 */
#include "gameplay/flow/game_controller.h"

#include "engine/core/clock.h"
#include "engine/core/text_form.h"
#include "engine/log/log.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/flow/a_game_controller_satellite.h"
#include "gameplay/flow/asset_warm_up.h"
#include "gameplay/loading/loading_canvas.h"

namespace Core::Gameplay::Managers {

using ::Gameplay::Loading::LoadingCanvas;

void GameController::OnCreate() {
    _instance = this;
    WarmUpAssets();
    for (const auto& satellite : satellites) {
        if (satellite) satellite->AssignInstance();
    }
}

void GameController::OnStart() {
    StartRoutine(StartPlay());
}

engine::Routine GameController::StartPlay() {
    engine::Clock::Get().targetFrameRate = 60;
    co_await InitSatellites();
    co_await engine::NextFrame();  // By then every component has started, and subscribed.

    OnGameInitialized.Raise();
    *_isPreloaded = true;
    // The wait is built here, so a changed `durationYieldLoseGame` counts from the next start of a
    // play. Until the first start gets this far, the wait is a single frame.
    yieldInstructionYieldLoseGame = engine::Delay(durationYieldLoseGame);
    BeginGame();
}

engine::Routine GameController::InitSatellites() {
    const auto waiting = satellites;  // The list may change during a wait.
    for (const auto& satellite : waiting) {
        // Checked when its turn comes, since a satellite may have gone during an earlier wait. An
        // empty entry costs no frame.
        if (!satellite) continue;
        co_await satellite->Initializing();
        co_await engine::NextFrame();
    }
}

void GameController::BeginGame() {
    endGameState = EndGameState::None;
    OnGameBegin.Raise();
}

void GameController::StartGame() {
    StartRoutine(IeStartGame());
}

engine::Routine GameController::IeStartGame() {
    OnGameStart.Raise();
    co_await engine::NextFrame();
}

void GameController::TriggerGameOver(bool isWin, EndGameState state) {
    // Holds until the flag is lowered by a continue, a `Clear` or a static reset. As the flag is
    // up before the event is raised, a listener that calls back in here is turned away too.
    if (IsGameOver()) return;
    engine::log::Info("GameController.TriggerGameOver: {}", engine::BoolText(isWin));
    endGameState = state;
    *_isGameOver = true;
    OnGameOver.Raise(true, isWin);
}

void GameController::ContinueAfterLoss() {
    // Raised before the flag falls, so a game over triggered by a listener is ignored.
    // `endGameState` keeps the reason for the loss.
    OnContinue.Raise();
    *_isGameOver = false;
}

void GameController::Clear() {
    OnPlayAbandoned.Raise();
    *_isGameOver = false;
    *_isYieldingLoseGame = false;
    *_isAwaitingBoard = true;
    endGameState = EndGameState::None;
    BlockerEveryThing::Block(false);

    _yieldLoseGame.Stop();
    // Must stop before the time scale is reset below, or its next step would speed the game up
    // again.
    _speedUpEnding.Stop();
    for (const auto& satellite : satellites) {
        if (satellite) satellite->Clear();
    }
    InformSpeedUpGame(gameSpeed);
}

void GameController::ReloadGameWorld() {
    // `Clear` raises this again on restart, so listeners hear it twice in one reload and must bear
    // that.
    OnPlayAbandoned.Raise();
    const auto loading = LoadingCanvas::Instance();
    if (!loading) return Restart();

    // The loading screen may call this after the controller has gone, hence the checked reference.
    const auto restart = [self = engine::Ref(this)] {
        if (self) self->Restart();
    };
    loading->ShowLoading(true, restart, LoadingCanvas::FADE_DURATION);
}

void GameController::Restart() {
    Clear();
    StartRoutine(StartPlay());
}

void GameController::ResetStaticEvents() {
    OnGameInitialized.Clear();
    OnGameBegin.Clear();
    OnGameStart.Clear();
    OnGameOver.Clear();
    OnContinue.Clear();
    OnPlayAbandoned.Clear();
    *_isGameOver = *_isYieldingLoseGame = *_isPreloaded = *_isAwaitingBoard = false;
}

void GameController::InformSpeedUpGame(float speedUpFactor) {
    engine::log::Info("GameController.InformSpeedUpGame: {}", speedUpFactor);
    engine::Clock::Get().SetTimeScale(speedUpFactor);
}

void GameController::InformSpeedUpGameEnding() {
    _speedUpEnding.Stop();
    _speedUpEnding = StartRoutine(IEInformSpeedUpGame());
}

engine::Routine GameController::IEInformSpeedUpGame() {
    constexpr float DURATION = 2;
    constexpr float TOP_SPEED = 1.3f;

    co_await engine::Delay(0.5f);
    float elapsed = 0;
    while (elapsed < DURATION) {
        // Unscaled, because the loop changes the time scale that it would otherwise be measured
        // by.
        elapsed += engine::Clock::Get().UnscaledDelta();
        // One second in, this gives 1 + 0.3 * 0.5 = 1.15. The clamp keeps a long last frame from
        // passing 1.3.
        InformSpeedUpGame(1 + (TOP_SPEED - 1) * engine::Clamp01(elapsed / DURATION));
        co_await engine::NextFrame();
    }
    InformSpeedUpGame(TOP_SPEED);
}

void GameController::InformCheckingGameOver(bool isExceedCapacity) {
    // A repeated report changes nothing, so the countdown isn't restarted: true at 0 s and again
    // at 0.5 s still loses at 1 s by default.
    if (isExceedCapacity == IsYieldingLoseGame()) return;
    *_isYieldingLoseGame = isExceedCapacity;
    _yieldLoseGame.Stop();
    if (isExceedCapacity) _yieldLoseGame = StartRoutine(ieYieldLoseGame());
}

engine::Routine GameController::ieYieldLoseGame() {
    co_await yieldInstructionYieldLoseGame;
    // `ResetStaticEvents` lowers the flag without stopping this routine.
    if (!IsYieldingLoseGame()) co_return;
    *_isYieldingLoseGame = false;
    TriggerGameOver(false, EndGameState::OutOfTap);
}

}  // namespace Core::Gameplay::Managers
