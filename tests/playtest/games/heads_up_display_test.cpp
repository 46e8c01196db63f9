/*
 * Tests the display around the board: level, moves, timer, goal, difficulty and zoom buttons. Most
 * tests play level 1000 on a row of four cells whose file is replaced before the start, then
 * compare labels, bars and sprites with values worked out from its duration and moves. Tests of
 * the difficulty icon's entrance make the game directly, because Start would wait until the block
 * on input has passed.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/flow/game_controller.h"
#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

using Core::Gameplay::Managers::GameController;
using engine::Vec2;

/// Level 1000 plays this file.
constexpr int FILE_OF_1000 = 15;

// Helpers that put level 1000 in place and read single widgets. The readers take the value out of
// its optional, so they are for widgets that have one.
class HeadsUpDisplay : public GameFixture {
protected:
    /// Level 1000 as one row of four cells, the first of them full, with a wall after each.
    void StoreRow(int seconds, int difficulty = 0) {
        Quit();
        StoreLevel(1000);
        // Only the first part is formatted. The rest is a plain literal, so its braces stand
        // single.
        ReplaceLevel(FILE_OF_1000,
                     fmt::format(R"({{"duration":{},"difficulty":{},)", seconds, difficulty) +
                         R"("moveCount":12,"size":{"x":4,"y":1},"cells":[
                             {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},
                             {"cell":{"x":1,"edges":{"R":1}}},
                             {"cell":{"x":2,"edges":{"R":1}}},
                             {"cell":{"x":3}}]})");
    }

    void StartRow(int seconds, int difficulty = 0) {
        StoreRow(seconds, difficulty);
        Start();
    }

    static std::string Text(std::string_view label) { return *Now().Widget(label).text; }
    static float Value(std::string_view bar) { return *Now().Widget(bar).value; }
    static bool IsEnabled(std::string_view button) { return *Now().Widget(button).enabled; }

    // Looks through the images in the world for one that has this sprite, so a skin can be checked
    // without knowing which widget carries it.
    static bool Draws(std::string_view sprite) {
        return std::ranges::any_of(engine::World::Get().FindAll<engine::Image>(),
                                   [sprite](const auto& image) {
                                       return image->GetSprite() == engine::LoadSprite(sprite);
                                   });
    }

    int FramesUntilOver() {
        return RunUntil([](const State& state) { return *state.gameOver; });
    }

    int FramesUntilBlocked(bool blocked) {
        // Compares with the optional itself: while there is no value, the state counts as neither
        // blocked nor free, and the wait goes on.
        return RunUntil([blocked](const State& state) { return state.blocked == blocked; });
    }
};

TEST_F(HeadsUpDisplay, ItShowsTheLevelAndFollowsAMove) {
    StartRow(95);
    RunSeconds(3);
    EXPECT_EQ(Text("TextLevel"), "Level 1000");
    EXPECT_EQ(Text("TextMoves"), "12");
    EXPECT_EQ(Text("TextTimer"), "01:35") << "the timer waits for the first break";
    // One cell of four is full at the start. The first break fills a second one and makes it 0.5.
    EXPECT_EQ(Value("GoalBar"), 0.25f);
    EXPECT_FALSE(Now().Shows("HardIcon"));
    EXPECT_FALSE(Now().Shows("TextWarning"));

    TapWall("Wall_R_0_0");
    RunSeconds(0.1f);
    EXPECT_EQ(Text("TextWarning"), "-1");
    EXPECT_EQ(Now().Widget("TextWarning").at, Now().Widget("TextMoves").at + Vec2(30, -30));

    RunSeconds(1.4f);
    EXPECT_EQ(Text("TextMoves"), "11");
    // After 0.1 s and 1.4 s, 93.5 s are left. The label rounds up to 94, which is 01:34, while the
    // bar follows the exact time above a floor of 0.1.
    EXPECT_EQ(Text("TextTimer"), "01:34");
    EXPECT_NEAR(Value("TimerBar"), 0.1f + 0.9f * 93.5f / 95, 1e-3f);
    EXPECT_EQ(Value("GoalBar"), 0.5f);
    EXPECT_FALSE(Now().Shows("TextWarning"));
}

TEST_F(HeadsUpDisplay, TimeRunsOutAndAContinueGivesThirtySecondsInTheDangerLook) {
    StartRow(32);
    TapWall("Wall_R_0_0");
    RunSeconds(1.9f);
    // There are 30.1 s left here and 29.9 s at the next check, so the look changes at about 30.
    EXPECT_FALSE(Draws("hud/fill_danger"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Draws("hud/fill_danger"));

    EXPECT_NEAR(FramesUntilOver(), 29.9 * 60, 2);
    EXPECT_EQ(Now().endState, "OutOfTime");
    EXPECT_EQ(Text("TextTimer"), "00:00");

    GameController::I()->ContinueAfterLoss();
    EXPECT_EQ(Now().timeLeft, 30);
    RunSeconds(1.5f);
    EXPECT_EQ(Text("TextTimer"), "00:29");
    // The break left 11 of the 12 moves, and the continue adds 3.
    EXPECT_EQ(Text("TextMoves"), "14");
    EXPECT_TRUE(Draws("hud/fill_danger"));

    GameController::I()->ReloadGameWorld();
    AwaitBoard();
    EXPECT_EQ(Now().timeLeft, 32);
    EXPECT_FALSE(Draws("hud/fill_danger"));
}

// The last wall breaks with under 0.15 s on the clock. The game must go on for more than the 9
// frames this leaves and then end in a win, not in a loss on time.
TEST_F(HeadsUpDisplay, TimeDoesNotRunOutOnAFullBoard) {
    StartRow(2);
    TapWall("Wall_R_0_0");
    TapWall("Wall_R_1_0");
    RunUntil([](const State& state) { return state.timeLeft < 0.15f; });
    TapWall("Wall_R_2_0");

    EXPECT_GT(FramesUntilOver(), 0.15f * 60);
    EXPECT_EQ(Now().endState, "WIN");
}

TEST_F(HeadsUpDisplay, TimeDoesNotRunOutBetweenAClearAndTheNextBoard) {
    StartRow(1);
    TapWall("Wall_R_0_0");
    GameController::I()->Clear();
    // Twice the level's duration, so a clock that still ran after the clear would have ended the
    // game.
    RunSeconds(2);

    EXPECT_EQ(Now().gameOver, false);
}

TEST_F(HeadsUpDisplay, AHardLevelBlocksInputWhileItsIconMakesItsEntrance) {
    StoreRow(60, 1);
    game.emplace(config);
    FramesUntilBlocked(true);

    RunSeconds(1);
    const WidgetState popped = Now().Widget("HardIcon");
    // The middle of a screen of 540 by 960.
    EXPECT_NEAR(glm::distance(popped.at, Vec2(270, 480)), 0, 0.01f);
    TapWall("Wall_R_0_0");
    EXPECT_EQ(Now().BrokenCount(), 0);

    // The second that has run is 60 frames and the tap on the wall 2, so the whole block lasts 144
    // frames, or 2.4 s.
    EXPECT_EQ(60 + 2 + FramesUntilBlocked(false), 144);
    const WidgetState seated = Now().Widget("HardIcon");
    EXPECT_NEAR(glm::distance(seated.at, Now().Widget("HardIconSeat").at), 0, 0.01f);
    EXPECT_NEAR(popped.rect.Size().x, 2 * seated.rect.Size().x, 0.01f);
    EXPECT_LE(Now().Widget("TextLevel").rect.max.x, seated.rect.min.x);
}

// The reload comes 0.7 s into the first entrance. If the end of that one still lifted the block,
// the second would free input before its full 144 frames.
TEST_F(HeadsUpDisplay, AnEntranceThatCutsAnotherShortKeepsItsBlock) {
    StoreRow(60, 2);
    game.emplace(config);
    FramesUntilBlocked(true);
    RunSeconds(0.7f);
    GameController::I()->ReloadGameWorld();

    FramesUntilBlocked(false);
    FramesUntilBlocked(true);
    EXPECT_EQ(FramesUntilBlocked(false), 144);
}

TEST_F(HeadsUpDisplay, EachDifficultyHasItsSkin) {
    StartRow(60, 0);
    EXPECT_TRUE(Draws("hud/tag_easy") && Draws("hud/counter_easy"));
    StartRow(60, 1);
    EXPECT_TRUE(Draws("hud/tag_hard") && Draws("hud/counter_hard") && Draws("icons/flame"));
    StartRow(60, 2);
    EXPECT_TRUE(Draws("hud/tag_super_hard") && Draws("hud/counter_super_hard") &&
                Draws("icons/skull"));
}

TEST_F(HeadsUpDisplay, TheZoomButtonsGreyOutAtTheirLimits) {
    StartRow(60);
    const float fitted = *Now().cameraSize;

    // More taps than the limit needs. TapWidget waits only for the button to show and rest, so it
    // goes on tapping one that is greyed out.
    for (int tap = 0; tap < 8; ++tap)
        TapWidget("ButtonZoomIn");
    RunSeconds(2);
    EXPECT_NEAR(*Now().cameraSize, fitted / 1.5f, 0.01f);
    EXPECT_FALSE(IsEnabled("ButtonZoomIn"));
    EXPECT_TRUE(IsEnabled("ButtonZoomOut"));

    for (int tap = 0; tap < 8; ++tap)
        TapWidget("ButtonZoomOut");
    RunSeconds(2);
    EXPECT_NEAR(*Now().cameraSize, fitted * 1.5f, 0.01f);
    EXPECT_TRUE(IsEnabled("ButtonZoomIn"));
    EXPECT_FALSE(IsEnabled("ButtonZoomOut"));
}

// Brings the same wall beneath different parts of the display and taps there. A tap on a button
// must stop at the button, and one on the moves label must reach the wall.
TEST_F(HeadsUpDisplay, AButtonShieldsTheWallBeneathItAndThePanelDoesNot) {
    StartRow(60);
    auto* board = engine::World::Get().Find<Core::Board::BoardGenerator>();
    const auto tapOverWall = [&](Vec2 at) {
        const engine::Camera& camera = *engine::Camera::Main();
        // The way from the wall to the tapped point in world units. It is worked out anew for each
        // tap, because the board has moved and the zoom may have changed since the last.
        const Vec2 way =
            camera.ScreenToWorld(at) - camera.ScreenToWorld(Now().Wall("Wall_R_0_0").at);
        // No shift in depth, so the board stays on its plane.
        board->Owner().SetPosition(board->Owner().Position() + engine::Vec3(way, 0));
        Tap(at);
        RunSeconds(1.5f);
    };

    const engine::Rect button = Now().Widget("ButtonZoomIn").rect;
    // Two taps a round make eight, enough to reach the zoom limit and go on past it.
    for (int tap = 0; tap < 4; ++tap) {
        tapOverWall(button.Centre());
        tapOverWall(button.At(engine::anchor::BOTTOM) - Vec2(0, 3));  // Its lip.
    }
    EXPECT_FALSE(IsEnabled("ButtonZoomIn")) << "the last taps fell on a greyed-out button";
    EXPECT_EQ(Now().BrokenCount(), 0);

    tapOverWall(Now().Widget("TextMoves").at);
    EXPECT_EQ(Now().BrokenCount(), 1);
}

}  // namespace
}  // namespace playtest
