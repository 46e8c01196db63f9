/*
 * Covers the board with a panel and lifts it again: a finished show starts a wait, and either that
 * wait or a generated board asks for the hide. The requests share one fade and one wait handle, so
 * a new request kills the running fade, and a new show also stops the wait.
 */
#include "gameplay/loading/loading_canvas.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/board/board_generator.h"

namespace Gameplay::Loading {

engine::Ref<LoadingCanvas> LoadingCanvas::Instance() {
    if (!_instance) _instance = engine::World::Get().Find<LoadingCanvas>(engine::Inactive::Include);
    return _instance;
}

void LoadingCanvas::OnCreate() {
    // A second canvas removes itself and returns before it listens, so one board does not trigger
    // two hides.
    if (_instance && _instance.Get() != this) return Owner().DestroyNow();

    _instance = this;
    Listen(Core::Board::BoardGenerator::OnCompleteGenerateBoard,
           [this](auto generator, const auto& levelData) { StartGame(generator, levelData); });
}

void LoadingCanvas::OnStart() {
    // A panel that the scene left more than half opaque counts as a show: duration 0 makes it
    // fully opaque at once and starts the wait for the board.
    if (canvasGroupLoading && canvasGroupLoading->Alpha() > 0.5f) ShowLoading(true, nullptr, 0);
}

void LoadingCanvas::OnDisable() {
    _fadeTween.Kill();
}

bool LoadingCanvas::IsLoading() const {
    // The tail of a fade-out no longer counts: at alpha 0.04 this is false although the tween may
    // still run.
    return canvasGroupLoading && canvasGroupLoading->Alpha() > 0.05f;
}

void LoadingCanvas::ShowLoading(bool isShow, std::function<void()> onComplete, float duration) {
    if (isShow) {
        // Cleared before the next wait begins, or the flag left by the previous board would end
        // that wait at once.
        waitingForStartGame = false;
        _waitForBoard.Stop();  // Its time-out would kill this fade, and the reload with it.
        OnLoadingStarted.Raise();
    }
    if (!canvasGroupLoading) {
        // Without a panel the callback still runs, so work chained to it goes on, but no wait
        // starts and OnLoadingFinished is not raised.
        if (onComplete) onComplete();
        return;
    }

    // Set before the fade, so touches are blocked from the start of a fade-in and released from
    // the start of a fade-out.
    canvasGroupLoading->blocksTouches = isShow;
    _fadeTween.Kill();
    const float target = isShow ? 1 : 0;
    if (duration > 0) {
        // In a sequence, so that it ends with this component, which the panel may outlive.
        _fadeTween = engine::Sequence(*this)
                         .Append(engine::tween::Fade(*canvasGroupLoading, target, duration))
                         .SetUnscaled()
                         .OnComplete([=, this] { FinishFade(isShow, onComplete); });
    } else {
        canvasGroupLoading->SetAlpha(target);
        FinishFade(isShow, onComplete);
    }
}

void LoadingCanvas::FinishFade(bool isShow, const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
    if (isShow) {
        _waitForBoard = StartRoutine(ieShowLoading());
    } else {
        OnLoadingFinished.Raise();
    }
}

engine::Routine LoadingCanvas::ieShowLoading() {
    constexpr float TIMEOUT = 2.5f;
    float elapsed = 0;
    // The board or 2.5 unscaled seconds, whichever comes first, ends the wait, so a level that
    // never arrives does not keep the screen up.
    while (!waitingForStartGame && elapsed < TIMEOUT) {
        elapsed += engine::Clock::Get().UnscaledDelta();
        co_await engine::NextFrame();
    }
    ShowLoading(false, nullptr, FADE_DURATION);
}

void LoadingCanvas::StartGame() {
    engine::log::Info("[LoadingCanvas] Game Start received, hiding loading canvas.");
    waitingForStartGame = true;
    ShowLoading(false, nullptr, FADE_DURATION);
}

}  // namespace Gameplay::Loading
