/*
 * Tests floods, moves and touches on a board of one row, and what a launch stores and loads. The
 * Board tests start on a level file replaced by PORTAL_ROW, while the Launch tests use the bare
 * fixture and the shipped files. Frame counts are relative: each wait starts where the last one
 * stopped, and a tap itself takes two frames.
 */
#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

using engine::Vec2;
using testing::Contains;

/// One row: water | dry | entrance # exit, then a dry cell that is open to the exit.
constexpr std::string_view PORTAL_ROW = R"({"moveCount":2,"size":{"x":5,"y":1},"cells":[
    {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},
    {"cell":{"x":1,"edges":{"R":1}}},
    {"cell":{"x":2,"cellStatus":2,"edges":{"R":2},"portalNeighborID":[{"x":3,"y":0}]}},
    {"cell":{"x":3}},
    {"cell":{"x":4}}]})";

class Board : public GameFixture {
protected:
    Board() {
        StoreLevel(2);
        ReplaceLevel(2, PORTAL_ROW);
        Start();
    }

    // Counts from now, and gives 0 for a cell that is filled already.
    int FramesUntilFilled(int x) {
        return RunUntil([x](const State& state) { return state.IsFilled(x, 0); });
    }

    // Moves a finger that is down already, one fifth of the way in each of five frames, so that
    // the game sees a path and not a jump.
    void Drag(int finger, Vec2 from, Vec2 to) {
        for (int step = 1; step <= 5; ++step) {
            game->Move(finger, engine::Lerp(from, to, static_cast<float>(step) / 5));
            game->RunFrames();
        }
    }
};

TEST_F(Board, AFloodCrossesAPortalInWavesAFifthOfASecondApartAndWins) {
    TapWall("Wall_R_0_0");
    EXPECT_TRUE(Now().IsFilled(1, 0));
    AwaitFloodEnd();
    EXPECT_EQ(Now().movesLeft, 1);

    TapWall("Wall_R_1_0");
    EXPECT_EQ(FramesUntilFilled(2), 0);
    // A wave comes every 0.2 s, which is 12 frames. The exit and the cell after it are thus one
    // wave apart, like the entrance and the exit.
    EXPECT_EQ(FramesUntilFilled(3), 12);
    EXPECT_EQ(FramesUntilFilled(4), 12);
    EXPECT_EQ(RunUntil([](const State& state) { return *state.gameOver; }), 24);
    EXPECT_EQ(Now().endState, "WIN");
}

TEST_F(Board, ABreakJoinsARunningFlood) {
    TapWall("Wall_R_0_0");
    TapWall("Wall_R_1_0");

    // The first break filled cell 1 and set the next wave 12 frames off. The second tap used up 2
    // of them, so cell 2 waits for the wave and fills after 10, not at once.
    EXPECT_EQ(FramesUntilFilled(2), 10);
    AwaitFloodEnd();
    EXPECT_EQ(Now().endState, "WIN");
}

TEST_F(Board, ALastMoveOnADryWallLosesAtOnce) {
    // The cut at the first comma drops the old move count and keeps the rest of the row.
    ReplaceLevel(2, R"({"moveCount":1)" + std::string(PORTAL_ROW.substr(PORTAL_ROW.find(','))));
    Start();

    TapWall("Wall_R_2_0");
    EXPECT_EQ(Now().movesLeft, 1) << "an unbreakable wall costs nothing";
    // This wall stands between two dry cells, so no flood follows that could still win, and the
    // loss is there as soon as the tap ends.
    TapWall("Wall_R_1_0");
    EXPECT_EQ(Now().endState, "OutOfTap");

    TapWall("Wall_R_0_0");
    EXPECT_EQ(Now().BrokenCount(), 1);
}

TEST_F(Board, APinchZoomsAndADragPansAndNeitherBreaksAWall) {
    const State before = Now();
    const Vec2 wall = before.Wall("Wall_R_1_0").at;
    game->Down(0, wall);
    game->Down(1, wall + Vec2(50, 0));
    game->RunFrames();
    Drag(1, wall + Vec2(50, 0), wall + Vec2(150, 0));
    game->Up(0);
    game->Up(1);
    game->RunFrames();
    // The fingers go from 50 to 150 pixels apart, and those 100 pixels take 1 off the camera size.
    EXPECT_NEAR(*Now().cameraSize, *before.cameraSize - 1, 1e-3f);

    // Looked up again, because a zoom can move the wall on the screen.
    const Vec2 zoomed = Now().Wall("Wall_R_1_0").at;
    game->Down(0, zoomed);
    game->RunFrames();
    Drag(0, zoomed, zoomed + Vec2(50, 0));
    game->Up(0);
    RunSeconds(1);

    // The first ten pixels go to telling a drag from a tap.
    EXPECT_NEAR(Now().Wall("Wall_R_1_0").at.x, zoomed.x + 40, 0.1f);
    EXPECT_EQ(Now().BrokenCount(), 0);
}

TEST_F(Board, ALongPressAndATapFarFromEveryWallBreakNothing) {
    const Vec2 wall = Now().Wall("Wall_R_0_0").at;
    game->Down(0, wall);
    RunSeconds(0.6f);
    game->Up(0);
    game->RunFrames();
    Tap(wall - Vec2(0, 140));

    EXPECT_EQ(Now().BrokenCount(), 0);
}

using Launch = GameFixture;

TEST_F(Launch, ANewPlayerGetsLevelOneTenCoinsAndOnePlayCounted) {
    Start();
    EXPECT_EQ(Now().scene, "SampleScene");
    EXPECT_EQ(Now().level, 1);
    // Quits first, as the stored data is to be read only while no game is running.
    Quit();

    EXPECT_EQ(StoredText("UserGameCurrencyDatas"), R"({"boosterDatas":[{"type":0,"amount":10}]})");
    EXPECT_EQ(StoredText("UserGameLevelDatas"),
              R"({"datas":[{"level":1,"actual_level_config":0,"playedTime":1,"loseTime":0}]})");
}

TEST_F(Launch, LevelsPastThirtyGoRoundTheFiles) {
    // Past 30, each pair fits 5 plus the remainder of the level by 30: 59 leaves 29 and plays 34,
    // 60 leaves 0 and plays 5.
    for (const auto& [level, file] : {std::pair{30, 30}, {31, 6}, {59, 34}, {60, 5}, {61, 6}}) {
        StoreLevel(level);
        Start();
        Quit();
        EXPECT_THAT(TakeLog(engine::log::Level::Info),
                    Contains(fmt::format(
                        "[BoardGenerator] Success to parse level JSON from Level {}", file)));
    }
}

}  // namespace
}  // namespace playtest
