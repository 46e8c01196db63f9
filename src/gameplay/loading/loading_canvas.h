#pragma once

#include <functional>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_data.h"

namespace engine {
class CanvasGroup;
}

namespace Core::Board {
class BoardGenerator;
}

namespace Game::Scripts::LevelSystem {
struct GameLevelConfig;
}

namespace Gameplay::Loading {

/// The screen that covers the board while a level is prepared. It leaves when the board stands, or
/// after a time-out, and runs on unscaled time throughout.
class LoadingCanvas : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.5f;

    /// A show was asked for.
    static inline engine::Event<> OnLoadingStarted;
    /// A hide has ended.
    static inline engine::Event<> OnLoadingFinished;

    engine::Ref<engine::CanvasGroup> canvasGroupLoading;

    /// Empty when the scene has none, active or not.
    static engine::Ref<LoadingCanvas> Instance();

    /// Fades in or out, then runs `onComplete`, unless a later request interrupts the fade.
    void ShowLoading(bool isShow, std::function<void()> onComplete, float duration);
    bool IsLoading() const;

    /// The board stands: hides the screen.
    void StartGame();
    void StartGame(const Game::Scripts::LevelSystem::GameLevelConfig&) { StartGame(); }
    void StartGame(engine::Ref<Core::Board::BoardGenerator>, const Core::Board::LevelDataPtr&) {
        StartGame();
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void FinishFade(bool isShow, const std::function<void()>& onComplete);
    engine::Routine ieShowLoading();

    static inline engine::Ref<LoadingCanvas> _instance;

    bool waitingForStartGame = false;  ///< Set once the board stands.
    engine::Tween _fadeTween;
    engine::RoutineHandle _waitForBoard;
};

}  // namespace Gameplay::Loading
