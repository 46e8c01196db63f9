/*
 * Breaks walls on small boards and checks how far the water runs, and when the play is won, lost
 * or just goes on. The board, the move budget and the game controller all react to a break, so the
 * order of the events heard matters as much as the result. In Water() a wet cell is ~ and a dry
 * one a dot, in the order in which the level lists its cells.
 */
#include <climits>

#include "gameplay/board_fixture.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/progress/user_game_level_data_controller.h"

namespace Core::Board {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Flood : public support::BoardFixture {
protected:
    Flood() {
        Listen(BoardSpreadController::OnSpreadAllCells, "full");
        Listen(GameController::OnGameOver, "over");
        Listen(BoardSpreadController::OnSpreadEnd, "end");
    }

    /// Water, then three dry cells, with a breakable wall before each.
    static constexpr std::string_view FOUR_CHAMBERS = R"(
        {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}}, {"cell":{"x":1,"edges":{"R":1}}},
        {"cell":{"x":2,"edges":{"R":1}}}, {"cell":{"x":3}})";
};

TEST_F(Flood, AWinWithTheLastMoveComesTwoPausesAfterTheBreakAndBeforeTheLoss) {
    Load(TWO_CELLS, 1);
    Break("Wall_R_0_0");
    EXPECT_EQ(Water(), "~~");

    // The water arrives at once, but the events wait for two pauses, together 24 frames. No move
    // is left by then, so the full board must be judged before the empty budget.
    RunFrames(23);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("full", "over", "end"));
    EXPECT_EQ(controller.endGameState, EndGameState::WIN);
}

TEST_F(Flood, ADryBreakEndsAtOnceAndLeavesItsSideOpenForLater) {
    Load(FOUR_CHAMBERS);
    // The wall between cells 1 and 2 goes first, with no water beside it. Breaking it again raises
    // no second end.
    Break("Wall_R_1_0");
    Break("Wall_R_1_0");
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(moves.MoveLeft(), 8);

    // Water now passes cell 1 and the side opened earlier, and stops at the wall that still stands
    // before cell 3.
    Break("Wall_R_0_0");
    RunSeconds(1);
    EXPECT_EQ(Water(), "~~~.");
}

TEST_F(Flood, StopsAtACellThatWasFullAlready) {
    Load(R"({"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}}, {"cell":{"x":1}},
            {"cell":{"x":2,"cellStatus":1}}, {"cell":{"x":3}})");
    Break("Wall_R_0_0");
    RunSeconds(2);

    // Nothing stands between cells 2 and 3, yet 3 stays dry: a cell that was full before does not
    // pass the flood on.
    EXPECT_EQ(Water(), "~~~.");
}

TEST_F(Flood, APortalFeedsOneWayAndSkipsLinksToNothing) {
    // The first portal links to nothing, to a cell that does not exist and to x 2, and only the
    // last takes water. The portal at x 4 links to the first, but water does not run back along
    // that link.
    Load(R"({"cell":{"y":0,"cellStatus":1,"edges":{"D":1}}},
            {"cell":{"y":1,"cellStatus":2,"portalNeighborID":[null,{"x":9},{"x":2}]}},
            {"cell":{"x":2}},
            {"cell":{"x":4,"cellStatus":2,"portalNeighborID":[{"x":0,"y":1}]}})");
    Break("Wall_D_0_0");
    RunSeconds(2);

    EXPECT_EQ(Water(), "~~~.");
}

TEST_F(Flood, BreaksAreFreeAtNoMovesUntilItEndsAndAContinueGivesThreeMore) {
    Load(FOUR_CHAMBERS, 1);
    Break("Wall_R_0_0");
    // No move is left, but the flood is still running, so this break is accepted and the loss
    // waits for the end.
    Break("Wall_R_1_0");
    RunSeconds(1);
    EXPECT_EQ(Water(), "~~~.");
    EXPECT_EQ(moves.MoveLeft(), 0);
    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTap);
    EXPECT_THAT(heard, ElementsAre("over", "end"));

    controller.ContinueAfterLoss();
    EXPECT_EQ(moves.MoveLeft(), 3);
    moves.SetMoveCount(-5);
    EXPECT_TRUE(GameController::IsGameOver()) << "a second exhaustion loses again";

    // A continue adds moves, and at the largest int the sum must stay there instead of wrapping.
    moves.SetMoveCount(INT_MAX);
    controller.ContinueAfterLoss();
    EXPECT_EQ(moves.MoveLeft(), INT_MAX);
}

TEST_F(Flood, ALevelWithNoMovesIsLostAsItLoads) {
    Load(TWO_CELLS, -3);

    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTap);
    EXPECT_THAT(TakeInfo(),
                testing::IsSupersetOf({"Move change. 0/0", "GameController.TriggerGameOver: False",
                                       "Level loaded with 0"}));
}

// The move budget is made again below, so that it subscribes after the board and the level
// manager, the other way round to the game scene: its turns, not the order of creation, decide.
TEST_F(Flood, TheBudgetJudgesABreakFirstWhateverTheOrderOfCreation) {
    moves.Owner().DestroyNow();
    // The fixture's budget is gone and its reference with it, so the checks below read this one.
    const auto& budget = Spawn<Rule::MoveManager>();
    Load(R"({"cell":{"x":0,"edges":{"R":1}}}, {"cell":{"x":1}})", 1);
    Break("Wall_R_0_0");

    EXPECT_EQ(budget.MoveLeft(), 0);
    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTap)
        << "a last move spent on a dry wall loses at once";
    EXPECT_THAT(heard, ElementsAre("over", "end")) << "the loss comes before the end is heard";
}

TEST_F(Flood, ALevelWithNoMovesIsLostBeforeTheLevelIsAnnouncedWhateverTheOrderOfCreation) {
    using namespace Game::Scripts::LevelSystem;
    Spawn<UserGameLevelDataController>();
    Spawn<GameLevelManager>();
    moves.Owner().DestroyNow();
    Spawn<Rule::MoveManager>();
    Listen(GameLevelManager::onSetupLevel, "announced");

    Load(TWO_CELLS, 0);
    EXPECT_THAT(heard, ElementsAre("over", "announced"));
}

TEST_F(Flood, TheOldBoardHasNoSayInAPlayThatWasCleared) {
    // With one move the first board would be won and the second lost. Clearing the play right
    // after the break must silence both.
    for (const std::string_view cells : {TWO_CELLS, FOUR_CHAMBERS}) {
        Load(cells, 1);
        Break("Wall_R_0_0");
        controller.Clear();
        RunSeconds(1);
        EXPECT_THAT(heard, IsEmpty());
    }
    // The water already on its way has reached cell 1, but a cleared board takes no more breaks
    // until a level is loaded.
    Break("Wall_R_1_0");
    EXPECT_EQ(Water(), "~~..");

    Load(TWO_CELLS);
    Break("Wall_R_0_0");
    EXPECT_EQ(Water(), "~~");
}

TEST_F(Flood, ABoardThatFillsAfterATimeOutIsWonByAContinue) {
    Load(TWO_CELLS);
    // The board fills only after the time has run out. The loss stands until the continue, and
    // then the full board wins within a frame.
    Break("Wall_R_0_0");
    controller.TriggerGameOver(false, EndGameState::OutOfTime);
    RunSeconds(1);
    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTime);

    controller.ContinueAfterLoss();
    RunFrames();
    EXPECT_EQ(controller.endGameState, EndGameState::WIN);
}

}  // namespace
}  // namespace Core::Board
