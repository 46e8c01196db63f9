/*
 * Checks when the tutorial's hints appear, where they point and which action ends them. Progress
 * is kept in the stored UserTutorialData, so tests either play through the lessons in order or
 * store a level and that text before starting. The hints are read from the reported widgets whose
 * names start with "Tutorial", and the hand's position is compared with board cells projected
 * through the main camera. Some tests reach into the live board and controller to cause a reload
 * or a flood that taps alone would not give.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "levels/compiler.h"
#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

using Core::Gameplay::Managers::GameController;
using engine::Vec2;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class Tutorial : public GameFixture {
protected:
    static Lines Hints() {
        Lines names;
        for (const WidgetState& widget : Now().widgets) {
            if (widget.name.starts_with("Tutorial")) names.push_back(widget.name);
        }
        return names;
    }

    static Vec2 Fingertip() { return Now().Widget("TutorialHand").at; }

    // The reference belongs to the board now loaded, so it must be fetched again after a reload.
    // The game has to be running with that board in place.
    static Core::Board::Cell& CellAt(int x, int y) {
        return *engine::World::Get().Find<Core::Board::BoardCellGenerator>()->GetCell(x, y);
    }

    static Vec2 CellOnScreen(int x, int y) {
        return engine::Camera::Main()->WorldToScreen(CellAt(x, y).Owner().Position());
    }

    /// Spreads two fingers from `from`.
    void Pinch(Vec2 from) {
        // The fingers go from 40 to 120 apart, three times the distance. The frame between press
        // and move lets the game see the starting distance first.
        game->Down(0, from);
        game->Down(1, from + Vec2(40, 0));
        game->RunFrames();
        game->Move(1, from + Vec2(120, 0));
        game->RunFrames();
        game->Up(0);
        game->Up(1);
        game->RunFrames();
    }

    /// What the developer panel does in the middle of a play.
    void ReloadAt(int level) {
        // The level must be set before the reload, which then loads it. The wait lets the old
        // board go before AwaitBoard looks for the new one.
        Game::Scripts::LevelSystem::GameLevelManager::Instance()->SetCurrentLevel(level);
        GameController::I()->ReloadGameWorld();
        RunSeconds(0.6f);
        AwaitBoard();
    }
};

TEST_F(Tutorial, ANewcomerIsTaughtOverEightLevelsAndOnlyTheTapIsTaughtAgain) {
    const Lines pointing{"TutorialChat", "TutorialHand"};
    // The entries stand for levels 1 to 8 in order. An empty entry means that the level must show
    // neither a hint nor an announcement.
    const struct {
        Lines hints;
        std::string words;
        std::string announcement;
    } lessons[] = {
        {pointing, "to break the wall", ""},
        {},
        {},
        {{}, "", "SOLID WALLS"},
        {{"TutorialChat", "TutorialHandZoom"}, "to zoom in and out", ""},
        {},
        {},
        {pointing, "will move water", "PORTALS"},
    };

    game.emplace(config);
    int level = 0;
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(++level);
        RunUntil(
            [](const State& state) { return state.gameOver == false && !state.cells.empty(); });
        // Three more seconds pass before the checks, so a hint that turns up late on a level
        // without a lesson is still noticed.
        RunSeconds(3);
        ASSERT_EQ(Now().level, level);
        ASSERT_EQ(Now().Shows("GameNextFeatureDialogs"), !lesson.announcement.empty());
        if (!lesson.announcement.empty()) {
            EXPECT_THAT(Now().widgets, Contains(Field(&WidgetState::text, lesson.announcement)));
            TapWidget("ButtonPlay");
            AwaitGone("GameNextFeatureDialogs");
        }

        EXPECT_THAT(Hints(), UnorderedElementsAreArray(lesson.hints));
        if (!lesson.hints.empty()) {
            EXPECT_THAT(Now().Widget("TextChat").text, Optional(HasSubstr(lesson.words)));
            // A pointing hint ends with a tap on the solution's first wall, the zoom hint with a
            // pinch. The hints must be gone before the flood is awaited, so it is the action
            // itself that ends them.
            if (lesson.hints == pointing) {
                TapWall(levels::LoadLevel(level).solution.front().Name());
            } else {
                Pinch({200, 400});
            }
            EXPECT_THAT(Hints(), IsEmpty());
            AwaitFloodEnd();
        }
        if (level == 5) {
            // Zoomed in, some of the walls are off the screen.
            TapWidget("ButtonZoomOut");
            TapWidget("ButtonZoomOut");
            RunSeconds(1.5f);
        }

        for (const levels::Wall& wall : levels::LoadLevel(level).solution) {
            // The lesson may already have broken the first wall, so broken ones are passed over.
            if (!Now().Wall(wall.Name()).broken) TapWall(wall.Name());
            AwaitFloodEnd();
        }
        ASSERT_EQ(Now().endState, "WIN");
        TapWidget("ButtonNextLevel");
    }

    // Level 1 must teach its tap again, while the zoom and portal steps, now completed, must stay
    // quiet.
    for (const int again : {1, 5, 8}) {
        Quit();
        StoreLevel(again);
        Start();
        EXPECT_THAT(Hints(), UnorderedElementsAreArray(again == 1 ? pointing : Lines())) << again;
    }
}

TEST_F(Tutorial, TheBoardMakesRoomForTheBubbleOnlyWhenItsHintShows) {
    // The extent runs from the lowest to the highest wall position. It needs a loaded board,
    // because minmax must not be given an empty list.
    const auto boardExtent = [] {
        std::vector<float> ys;
        for (const WallState& wall : Now().walls)
            ys.push_back(wall.at.y);
        const auto [low, high] = std::ranges::minmax(ys);
        return std::pair{low, high};
    };
    constexpr auto LEARNT =
        R"({"completedStep":[],"completedSteps":["FirstTutorialStep","PortalTutorialStep"]})";
    const struct {
        int level;
        bool learnt;
        bool hinted;
    } plays[] = {
        // The tap is taught on every play of the first level.
        {1, false, true},
        {1, true, true},
        {8, false, true},
        {8, true, false},
        // The portal board again, once the levels have come round.
        {33, true, false},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(fmt::format("level {}, learnt {}", play.level, play.learnt));
        Quit();
        StoreLevel(play.level);
        StoreText("UserTutorialData", play.learnt ? LEARNT : "{}");
        Start();
        RunSeconds(1);
        ASSERT_EQ(Now().Shows("TextChat"), play.hinted);

        const auto [bottom, top] = boardExtent();
        if (play.hinted) {
            const engine::Rect chat = Now().Widget("TextChat").rect;
            // Screen y grows upwards here, so the bubble has to lie wholly below the lowest wall
            // or wholly above the highest.
            EXPECT_TRUE(chat.max.y < bottom || chat.min.y > top)
                << "the bubble spans " << chat.min.y << " to " << chat.max.y << " and the board "
                << bottom << " to " << top;
        } else {
            const float below = Now().Widget("ZoomButtons").rect.max.y;
            const float above = Now().Widget("StatusPanel").rect.min.y;
            // This is the distance between the board's middle and the middle of the free space, as
            // a share of that space. With a board from 200 to 640 and space from 100 to 700, it is
            // (840 - 800) / 2 / 600 = 0.033, which passes.
            const float off = ((bottom + top) - (below + above)) / 2 / (above - below);
            EXPECT_LT(std::abs(off), 0.05f) << "the board stands off the middle by " << off;
        }
    }
}

TEST_F(Tutorial, TheZoomButtonsCompleteTheZoomStepToo) {
    StoreLevel(5);
    Start();
    ASSERT_TRUE(Now().Shows("TutorialHandZoom"));
    TapWidget("ButtonZoomOut");
    RunSeconds(0.3f);
    EXPECT_THAT(Hints(), IsEmpty());
}

TEST_F(Tutorial, TheHandStaysOnItsWallThroughFitZoomAndPanAndATapThereWins) {
    game.emplace(config);
    // Waiting for the hand itself lets the check begin on the first frame that shows it, while the
    // board may still be settling.
    RunUntil([](const State& state) { return state.Shows("TutorialHand"); });
    const auto expectOnWall = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The cell's width on screen is measured anew each frame because zooming changes it.
            // At 50 across, the hand may stand less than 3 from its wall. A failed assertion
            // leaves only this lambda, and the test goes on.
            const float cell = glm::distance(CellOnScreen(3, 0), CellOnScreen(4, 0));
            ASSERT_LT(glm::distance(Fingertip(), Now().Wall("Wall_D_3_0").at), 0.06f * cell);
            game->RunFrames();
        }
    };
    expectOnWall(150);
    EXPECT_LT(Now().Widget("TutorialChat").rect.max.y, Fingertip().y);

    const float fitted = *Now().cameraSize;
    const Vec2 rest = Fingertip();
    Pinch({100, 150});
    // The drag starts on the bubble, not on the free board, to show that the bubble does not
    // swallow it. The moves carry the finger up to 90 to the right, and the board must follow by
    // more than 40.
    game->Down(0, Now().Widget("TutorialChat").at);
    for (int step = 0; step < 10; ++step) {
        expectOnWall(1);
        game->Move(0, Now().Widget("TutorialChat").at + Vec2(10 * step, 0));
    }
    game->Up(0);
    expectOnWall(20);
    // A smaller camera size means that the pinch has zoomed in.
    EXPECT_LT(Now().cameraSize, fitted);
    EXPECT_GT(Fingertip().x, rest.x + 40) << "the bubble lets a drag through";

    Tap(Fingertip());
    EXPECT_THAT(Hints(), IsEmpty());
    AwaitFloodEnd();
    EXPECT_EQ(Now().endState, "WIN");
}

TEST_F(Tutorial, HintsFadeAtGameOverAndAnUnlearntStepComesBack) {
    StoreLevel(5);
    Start();
    // The level is won without a pinch or a zoom button, so the zoom step is not learnt and has to
    // return after the reload.
    Solve(5);
    ASSERT_EQ(Now().gameOver, true);
    RunSeconds(0.5f);
    EXPECT_THAT(Hints(), IsEmpty());

    ReloadAt(5);
    EXPECT_THAT(Hints(), UnorderedElementsAre("TutorialChat", "TutorialHandZoom"));
}

TEST_F(Tutorial, AReloadInTheMiddleOfAPlayEndsItsStep) {
    Start();
    ReloadAt(1);
    EXPECT_THAT(Hints(), UnorderedElementsAre("TutorialChat", "TutorialHand"));
    // The controller is called directly, with no frames run afterwards, because ReloadAt would
    // wait for the new board and hide a hint that outlived the old one.
    GameController::I()->ReloadGameWorld();
    EXPECT_THAT(Hints(), IsEmpty()) << "before any level has loaded";
    ReloadAt(2);
    EXPECT_THAT(Hints(), IsEmpty());

    Solve(2);
    Quit();
    // The hints here were ended by reloads and not by the action they teach, so neither list may
    // hold a step.
    EXPECT_EQ(StoredText("UserTutorialData"), R"({"completedStep":[],"completedSteps":[]})");
}

TEST_F(Tutorial, ThePortalHandRunsToItsOwnLevelsPortalNotToThePreviousBoards) {
    // Level 7 becomes a board of two cells, so a portal position carried over from it could not
    // match the one on level 8.
    ReplaceLevel(7, R"({"moveCount":1,"size":{"x":2,"y":1},"cells":[
        {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},{"cell":{"x":1,"cellStatus":2}}]})");
    StoreLevel(7);
    Start();
    ReloadAt(8);

    std::vector<float> way;
    // The hand is followed for 90 frames. It must keep to row 4, and its path must reach from cell
    // 8 to cell 5, within 2 at both ends.
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_NEAR(Fingertip().y, CellOnScreen(8, 4).y, 0.1f);
        way.push_back(Fingertip().x);
        game->RunFrames();
    }
    EXPECT_NEAR(std::ranges::min(way), CellOnScreen(5, 4).x, 2);
    EXPECT_NEAR(std::ranges::max(way), CellOnScreen(8, 4).x, 2);
}

TEST_F(Tutorial, WaterInThePortalCompletesItsStepAndWaterElsewhereDoesNot) {
    StoreLevel(8);
    game.emplace(config);
    RunUntil([](const State& state) { return state.Shows("TutorialHand"); });

    // The water is set directly, without breaking a wall. The neighbouring cell comes first,
    // because once the portal cell at (8, 4) has ended the hint, nothing could be learnt from the
    // other.
    CellAt(7, 4).ChangeStatus(true, {});
    RunSeconds(0.5f);
    EXPECT_THAT(Hints(), UnorderedElementsAre("TutorialChat", "TutorialHand"));
    CellAt(8, 4).ChangeStatus(true, {});
    RunSeconds(0.5f);
    EXPECT_THAT(Hints(), IsEmpty());
}

}  // namespace
}  // namespace playtest
