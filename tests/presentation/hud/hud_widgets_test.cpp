/*
 * Drives the move counter, timer, level title and zoom buttons of the heads-up display, mostly by
 * raising the game's static events by hand. The fixture loads the difficulty settings, then
 * creates the level manager and the input blocker before the display. Tests let time run and read
 * labels, scales and the blocker's state. What a widget starts, such as an entrance or a danger
 * pulse, has to be undone by the next load, by added time or by disabling it.
 */
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/progress/game_difficulty_asset_configs.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/rules/move_manager.h"
#include "presentation/hud/game_move_counter.h"
#include "presentation/hud/level_timer_progress.h"
#include "presentation/hud/level_top_ui.h"
#include "presentation/hud/zoom_button_hud.h"
#include "scenes/hud/heads_up_display.h"
#include "support/interface_fixture.h"

namespace {

using namespace Game::Scripts::LevelSystem;
using Core::Board::BoardLevelData;

/// The display with no board, so that a test raises the board's events itself.
class HudWidgets : public support::InterfaceFixture {
protected:
    HudWidgets() {
        // The load is started but not awaited; the frames that follow give it time to finish
        // before the level manager and the display are created.
        GameDifficultyAssetConfigs::LoadAsync().Forget();
        RunFrames(3);
        Spawn<GameLevelManager>();
        Spawn<BlockerEveryThing>();
        Scene().AddChild("Display", scenes::AddHeadsUpDisplay);
        RunFrames();
    }

    static void Load(const BoardLevelData& level) {
        Core::Board::BoardGenerator::OnLevelDataLoaded.Raise(
            std::make_shared<BoardLevelData>(level));
    }

    static bool IsBlocked() { return BlockerEveryThing::Instance()->IsBlocking(); }
};

TEST_F(HudWidgets, TheMovesCountUpPastTheBudgetAndSettleWhileTimeStandsStill) {
    const auto& label = *Scene().Find<GameMoveCounter>()->shotText;
    const engine::Color resting = label.GetColor();
    // With the time scale at 0 the count still has to run, so its animation can't depend on scaled
    // time.
    engine::Clock::Get().SetTimeScale(0);

    Core::Rule::MoveManager::OnInitComplete.Raise(12);
    Core::Rule::MoveManager::OnMoveCountChanged.Raise(12, 12);
    RunSeconds(0.1f);
    EXPECT_NE(label.GetColor(), resting);
    RunSeconds(0.4f);
    EXPECT_EQ(label.Text(), "13");
    RunSeconds(0.3f);
    EXPECT_EQ(label.Text(), "12");
    EXPECT_EQ(label.GetColor(), resting);
    EXPECT_EQ(label.Owner().LocalScale(), engine::Vec3(1));
}

TEST_F(HudWidgets, TheTimerShowsAnyDurationThatALevelGives) {
    const auto& label = *Scene().Find<LevelTimerProgress>()->txtTimer;
    // Zero and negative durations fall back to three minutes. Minutes don't roll over into hours:
    // 6000 / 60 gives 100:00.
    for (const auto& [seconds, text] :
         {std::pair{2000, "33:20"}, {0, "03:00"}, {6000, "100:00"}, {-5, "03:00"}}) {
        Load({.duration = seconds});
        EXPECT_EQ(label.Text(), text);
    }
}

TEST_F(HudWidgets, AddedTimeEndsTheDangerButNeverExceedsTheStart) {
    auto& timer = *Scene().Find<LevelTimerProgress>();
    Load({.duration = 31});
    Core::Board::BoardWallGenerator::OnWallsBroken.Raise(nullptr);
    RunSeconds(1.35f);
    EXPECT_GT(timer.fillImage->Owner().LocalScale().y, 1.14f);

    // Adding 100 would pass the level's 31 seconds, so the timer is held at 31. The danger look
    // ends within the same call: the fill, stretched past 1.14, is back at 1 with no frame run.
    timer.AddTime(100);
    EXPECT_EQ(timer.CurrentDuration(), 31);
    EXPECT_FALSE(timer.IsDanger());
    EXPECT_EQ(timer.fillImage->GetSprite(), timer.sprNormal);
    EXPECT_EQ(timer.fillImage->Owner().LocalScale(), engine::Vec3(1));
}

TEST_F(HudWidgets, AnEasyLevelUndoesTheEntranceAndDisablingTheTitleLiftsItsBlock) {
    auto& title = *Scene().Find<LevelTopUI>();
    const engine::SceneObject& text = title.txtLevel->Owner();
    const engine::Vec3 home = text.LocalPosition();
    Load({.difficulty = GameDifficulty::Hard});
    RunSeconds(2.4f);
    EXPECT_NE(text.LocalPosition(), home);

    // A default level isn't hard, so the title goes home at once, before any frame runs, and its
    // icon is hidden.
    Load({});
    EXPECT_EQ(text.LocalPosition(), home);
    EXPECT_FALSE(title.imgHardIcon->Owner().IsActive());

    Load({.difficulty = GameDifficulty::Hard});
    // At 1.3 seconds the entrance is still running and blocks input; if disabling the title didn't
    // release the block, nothing would be left to end it.
    RunSeconds(1.3f);
    EXPECT_TRUE(IsBlocked());
    title.SetEnabled(false);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(HudWidgets, TheTitleAsksForTheNewLevelsDifficultyWhateverTheOrderOfCreation) {
    // Made again, the level manager subscribes after the title, the other way round to the game.
    Scene().Find<GameLevelManager>()->Owner().DestroyNow();
    Spawn<GameLevelManager>();
    const auto& title = *Scene().Find<LevelTopUI>();
    Load({.difficulty = GameDifficulty::Hard});
    RunSeconds(2.4f);
    ASSERT_FALSE(IsBlocked());

    // The title now hears this load before the manager does, so a difficulty read from the manager
    // straight away would still be Hard and would start an entrance.
    Load({});
    EXPECT_FALSE(IsBlocked()) << "an entrance was started for the level before";
    EXPECT_FALSE(title.imgHardIcon->Owner().IsActive());
}

TEST_F(HudWidgets, ATitleThatWasNeverEnabledStillEndsItsEntranceWhenDestroyed) {
    Scene().Find<LevelTopUI>()->SetEnabled(false);
    engine::SceneObject& root = AddCanvas().AddChild("Title", [](engine::SceneObject& object) {
        auto& title = object.Add<LevelTopUI>();
        title.imgHardIcon = object.AddChild("Icon").Add<engine::Image>();
        // Disabled while it is being built, the title still answers the load and blocks input, so
        // the release has to come with its destruction.
        title.SetEnabled(false);
    });
    Load({.difficulty = GameDifficulty::Hard});
    ASSERT_TRUE(IsBlocked());

    root.Destroy();
    RunFrames();
    EXPECT_FALSE(IsBlocked());
}

TEST_F(HudWidgets, ZoomButtonsAreFoundByAWordAndGreyedOutWithNoController) {
    engine::SceneObject& root = AddCanvas();
    // The match ignores case and takes part of a name: OUTWARD holds "out" and Pinch holds "in".
    // Both buttons exist before the HUD is added, so it can find them.
    auto& zoomOut = root.AddChild("OUTWARD").Add<engine::Button>();
    auto& zoomIn = root.AddChild("Pinch").Add<engine::Button>();
    auto& hud = root.Add<ZoomButtonHUD>();
    hud.HandleZoomInClicked();

    EXPECT_EQ(hud.buttonZoomIn.Get(), &zoomIn);
    EXPECT_EQ(hud.buttonZoomOut.Get(), &zoomOut);
    EXPECT_FALSE(zoomIn.IsInteractable() || zoomOut.IsInteractable());
}

}  // namespace
