/*
 * Follows the loading panel as it uncovers a finished board, covers a reload and gives up waiting
 * after a time-out. A reload asks the panel to cover the screen first, and only then is the play
 * reset and begun. The last test covers the small scene that leads into the game.
 */
#include "engine/ui/canvas_group.h"
#include "gameplay/board_fixture.h"
#include "gameplay/loading/loading_canvas.h"
#include "gameplay/loading/loading_scene.h"
#include "scenes/loading_screen.h"

namespace Gameplay::Loading {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingScreen : public support::BoardFixture {
protected:
    LoadingScreen() {
        Listen(LoadingCanvas::OnLoadingFinished, "hidden");
        Listen(GameController::OnGameBegin, "begin");
        // Found while still inactive, as by a component that is created before it.
        Scene().AddChild("Screens", [](engine::SceneObject& screens) {
            scenes::AddLoadingScreen(screens);
            LoadingCanvas::Instance();
        });
        RunFrames();
    }

    static engine::CanvasGroup& Panel() { return *LoadingCanvas::Instance()->canvasGroupLoading; }
};

TEST_F(LoadingScreen, LeavesWhenTheBoardStandsAndCoversAReloadInRealTime) {
    Load(TWO_CELLS);
    EXPECT_FALSE(Panel().blocksTouches);
    RunFrames(31);
    EXPECT_THAT(heard, ElementsAre("hidden"));

    controller.TriggerGameOver(true, EndGameState::WIN);
    // At a tenth of the speed, a fade of half a second in game time would take about 300 frames.
    // It is done in 31, so it runs in real time.
    controller.InformSpeedUpGame(0.1f);
    controller.ReloadGameWorld();
    EXPECT_TRUE(Panel().blocksTouches);
    RunFrames(29);
    // The old play is still over because the reset waits until the panel covers it fully.
    EXPECT_TRUE(GameController::IsGameOver());
    RunFrames(2);
    EXPECT_EQ(Panel().Alpha(), 1);
    EXPECT_THAT(heard, ElementsAre("hidden", "begin"));
}

TEST_F(LoadingScreen, LeavesAfterItsTimeOutButNotInTheMiddleOfALaterReload) {
    RunSeconds(2.3f);
    controller.ReloadGameWorld();
    // 5.2 s from the start the panel still covers the reload, and it is gone by 3.6 s after the
    // reload began. The wait from before must not uncover it midway.
    RunSeconds(2.9f);
    EXPECT_THAT(heard, ElementsAre("begin"));
    EXPECT_EQ(Panel().Alpha(), 1);

    RunSeconds(0.7f);
    EXPECT_FALSE(LoadingCanvas::Instance()->IsLoading());
}

TEST_F(LoadingScreen, ASecondOneGoesAndOneWithNoPanelStillReloads) {
    const engine::Ref<LoadingCanvas> second = Spawn<LoadingCanvas>();
    EXPECT_FALSE(second);

    // With nothing to fade, the reload goes ahead within a frame.
    LoadingCanvas::Instance()->canvasGroupLoading = nullptr;
    controller.ReloadGameWorld();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("begin"));
}

TEST_F(LoadingScreen, ItsFadeEndsWithItEvenWhenThePanelStays) {
    const auto screen = LoadingCanvas::Instance();
    // A panel on an object of its own outlives the screen, so a fade that was not tied to the
    // screen would go on changing its alpha.
    auto& panel = Spawn<engine::CanvasGroup>();
    screen->canvasGroupLoading = panel;
    screen->Owner().SetActive(false);
    screen->ShowLoading(false, nullptr, 0.5f);

    screen->Owner().DestroyNow();
    RunSeconds(1);

    EXPECT_EQ(panel.Alpha(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

using Boot = support::EngineFixture;

TEST_F(Boot, LoadsTheGameSceneAfterFiveFrames) {
    engine::World::Get().RegisterScene("SampleScene", [](engine::SceneObject&) {});
    Spawn<LoadingScene>();

    RunFrames(4);
    EXPECT_THAT(Scene().name, IsEmpty());
    RunFrames();
    EXPECT_EQ(Scene().name, "SampleScene");
}

}  // namespace
}  // namespace Gameplay::Loading
