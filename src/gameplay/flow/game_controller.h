#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Core::Gameplay::Managers {

class AGameControllerSatellite;

enum class EndGameState { None, WIN, OutOfTap, OutOfTime };

/// Starts, ends, revives and resets a play. It loads no level: the level progression answers
/// `OnGameBegin` with one, and calls `StartGame` back.
class GameController : public engine::Component {
public:
    static inline engine::Event<> OnGameInitialized;
    static inline engine::Event<> OnGameBegin;
    static inline engine::Event<> OnGameStart;
    /// With `isGameOver`, always true, and `isWin`. The game-over flag is set already.
    static inline engine::Event<bool, bool> OnGameOver;
    /// The game-over flag is still set.
    static inline engine::Event<> OnContinue;
    /// Nothing more should come of this play. Raised when a reload is asked for, and by `Clear`.
    static inline engine::Event<> OnPlayAbandoned;

    float durationYieldLoseGame = 1;  ///< Seconds.
    float gameSpeed = 1;              ///< The normal time scale.
    float gameSpeedUpEnding = 1.3f;
    engine::Ref<engine::Camera> mainCamera;
    EndGameState endGameState = EndGameState::None;
    std::vector<engine::Ref<AGameControllerSatellite>> satellites;

    /// The controller that was created last.
    static engine::Ref<GameController> I() { return _instance; }
    static bool IsGameOver() { return *_isGameOver; }
    static bool IsYieldingLoseGame() { return *_isYieldingLoseGame; }
    static bool IsPreloaded() { return *_isPreloaded; }
    /// From `Clear` to `InformBoardBuilt`: the board that stands belongs to the last play.
    static bool IsAwaitingBoard() { return *_isAwaitingBoard; }
    static void InformBoardBuilt() { *_isAwaitingBoard = false; }
    /// Empties the events and clears the flags.
    static void ResetStaticEvents();

    void StartGame();
    /// The one way that a play ends. The first call holds, and later ones are ignored.
    void TriggerGameOver(bool isWin, EndGameState state);
    void ContinueAfterLoss();
    void Clear();
    /// Clears and starts a new play on the saved level, behind the loading screen if there is one.
    void ReloadGameWorld();

    void InformSpeedUpGame(float speedUpFactor);
    void InformSpeedUpGameDefault() { InformSpeedUpGame(gameSpeed); }
    /// After half a second, raises the time scale to 1.3 over two seconds.
    void InformSpeedUpGameEnding();
    /// Loses the play once `isExceedCapacity` has stayed true for `durationYieldLoseGame`.
    void InformCheckingGameOver(bool isExceedCapacity);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Restart();
    engine::Routine StartPlay();
    engine::Routine InitSatellites();
    void BeginGame();
    engine::Routine IeStartGame();
    engine::Routine ieYieldLoseGame();
    engine::Routine IEInformSpeedUpGame();

    static inline engine::Ref<GameController> _instance;
    static inline engine::Static<bool> _isGameOver;
    static inline engine::Static<bool> _isYieldingLoseGame;
    static inline engine::Static<bool> _isPreloaded;
    static inline engine::Static<bool> _isAwaitingBoard;

    engine::Wait yieldInstructionYieldLoseGame = engine::NextFrame();
    engine::RoutineHandle _yieldLoseGame;
    engine::RoutineHandle _speedUpEnding;
};

}  // namespace Core::Gameplay::Managers
