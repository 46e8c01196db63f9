/*
 * Tests how a level ends: the win and lose dialogs, the coins they pay or cost, the continue, the
 * replay and what is stored. Most tests start a row of seven cells with chosen coins, moves and
 * seconds, end it by breaking one or both of its walls, and then act on the dialog. Results are
 * read in two ways, from the state on the screen and from TakeReports, which turns the analytics
 * calls into short lines. StartRow drops the calls of its own start, so in those tests the lines
 * begin with what happens afterwards.
 */
#include <limits>
#include <tuple>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "gameplay/flow/game_controller.h"
#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

using Core::Gameplay::Managers::GameController;
using engine::Vec2;
using testing::ElementsAre;

/// A row of seven with water at its left end. Breaking `SPRING` and `DAM` floods it all.
std::string Row(int moves, int seconds) {
    // The first part is formatted and needs doubled braces, the second is plain and does not.
    return fmt::format(R"({{"moveCount":{},"duration":{},"size":{{"x":7,"y":1}},"cells":[)", moves,
                       seconds) +
           R"({"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},{"cell":{"x":1}},{"cell":{"x":2}},
              {"cell":{"x":3,"edges":{"R":1}}},{"cell":{"x":4}},{"cell":{"x":5}},{"cell":{"x":6}}]})";
}

// Breaking this wall alone lets the water into cells 1 to 3. Breaking only the other one, between
// cells 3 and 4, wets nothing, which makes it the way to spend a move and lose without a flood.
constexpr std::string_view SPRING = "Wall_R_0_0";
constexpr std::string_view DAM = "Wall_R_3_0";

class LevelEnd : public GameFixture {
protected:
    static constexpr int LEVEL = 6;

    // The level number is what the player has reached, but the replaced file is the one for LEVEL.
    // With another number the row is not sure to be the board that is played.
    void StartRow(int coins, int moves, int seconds = 60, int level = LEVEL) {
        Quit();
        StoreLevel(level);
        StoreCoins(coins);
        ReplaceLevel(LEVEL, Row(moves, seconds));
        Start();
        // Drops the report of this start, so that a later start in a list means a replay or a next
        // level.
        TakeAnalytics();
    }

    int Await(std::string_view widget) {
        return RunUntil([widget](const State& state) { return state.Shows(widget); });
    }

    // Hides the fixture's method of the same name, and gives the number of frames as well.
    int AwaitGone(std::string_view widget) {
        return RunUntil([widget](const State& state) { return !state.Shows(widget); });
    }

    void AwaitGameOver() {
        RunUntil([](const State& state) { return *state.gameOver; });
    }

    void Win() {
        // The dry wall goes first, so that the second break sends one flood through the whole row.
        // This takes two moves.
        TapWall(DAM);
        TapWall(SPRING);
        AwaitGameOver();
    }

    /// Spends the only move, and waits for the dialog to stand.
    void Lose(int coins) {
        StartRow(coins, 1);
        TapWall(SPRING);
        Await("LoseGameDialog");
        // Lets the dialog finish growing, so that positions and opacity read afterwards hold
        // still.
        RunSeconds(0.3f);
    }

    static Vec2 Centre(std::string_view widget) { return Now().Widget(widget).rect.Centre(); }
    static std::string Text(std::string_view widget) { return *Now().Widget(widget).text; }
    static float Opacity(std::string_view dialog) {
        return engine::EffectiveOpacity(*engine::World::Get().ActiveScene().FindChild(dialog));
    }

    /// Lifts two fingers in one frame, the first one first.
    void TapBoth(Vec2 first, Vec2 second) {
        game->Down(0, first);
        game->Down(1, second);
        game->RunFrames();
        game->Up(0);
        game->Up(1);
        game->RunFrames();
    }

    /// Plays, coins and results as reported since the last call, in short.
    Lines TakeReports() {
        // Reads the arguments by position and drops calls with other names. A win on level 6 after
        // one continue becomes "win 6 after 1", and a continue paid for there "Revive 50 Level6".
        // An argument of another type throws and so fails the test.
        Lines reports;
        for (const Kestrin::Call& call : TakeAnalytics()) {
            const auto& given = call.arguments;
            if (call.name == "OnGameStarted") {
                reports.push_back(fmt::format("start {}", std::get<int>(given[0])));
            } else if (call.name == "OnGameFinished") {
                const auto& losses = std::get<Kestrin::Properties>(given[3]).at("CONTINUE_TIME");
                reports.push_back(fmt::format("{} {} after {}",
                                              std::get<bool>(given[0]) ? "win" : "loss",
                                              std::get<int>(given[2]), std::any_cast<int>(losses)));
            } else if (call.name.starts_with("OnCurrency")) {
                // The prefix matches coins that come in as well as coins that go out, and the
                // reason in front tells them apart.
                reports.push_back(fmt::format("{} {} {}", std::get<std::string>(given[2]),
                                              std::get<int>(given[1]),
                                              std::get<std::string>(given[3])));
            }
        }
        return reports;
    }
};

TEST_F(LevelEnd, ANewPlayerWinsIsPaidAndPlaysLevelTwo) {
    Start();
    Solve(1);
    EXPECT_EQ(Now().level, 2);
    EXPECT_EQ(Now().coins, 10);
    EXPECT_TRUE(Now().Shows("Confetti"));

    // The level has gone up and been stored in the state at once, but the coins wait for the
    // dialog, 1.5 s later.
    EXPECT_EQ(Await("WinGameDialog"), 90);
    EXPECT_EQ(Now().coins, 20);
    EXPECT_EQ(Text("TextTitle"), "WELL DONE!!!");
    EXPECT_EQ(Text("TextLevelPassed"), "<wave a=0.2 f=1> Level 1 Passed");
    EXPECT_EQ(Text("TextReward"), "+0");

    EXPECT_NEAR(Await("ButtonNextLevel"), 65, 1) << "0.85 s of entry, then 0.2 s of counting";
    EXPECT_EQ(Text("TextReward"), "+10");
    // The player has 20 by now, but the label keeps the old sum until the next board.
    EXPECT_EQ(Text("TextCoins"), "10");
    EXPECT_FALSE(Now().Shows("ButtonX2Reward"));

    TapWidget("ButtonNextLevel");
    AwaitBoard();
    EXPECT_EQ(Text("TextCoins"), "20");
    EXPECT_FALSE(Now().Shows("WinGameDialog"));
    EXPECT_FALSE(Now().Shows("Confetti"));

    Solve(2);
    TapWidget("ButtonNextLevel");
    AwaitBoard();
    // The list begins with a start because this test calls Start itself, and nothing has been
    // taken since.
    EXPECT_THAT(TakeReports(),
                ElementsAre("start 1", "win 1 after 0", "LevelEnd 10 Level1", "start 2",
                            "win 2 after 0", "LevelEnd 10 Level2", "start 3"));
}

TEST_F(LevelEnd, HammeringOnNextLevelPaysOnceAndLoadsOnceOnAnyScreen) {
    for (const engine::Vec2i screen : {engine::Vec2i{540, 960}, {216, 480}, {3072, 4096}}) {
        config.screenSize = screen;
        // The reward of 10 takes 990 to 1,000, which also checks the separator in the label.
        StartRow(990, 2);
        Win();
        // Worked out from the screen and the canvas scale, not read from the widget, so that the
        // hammering can begin before the button shows.
        const Vec2 button = Vec2(screen) * 0.5f - Vec2(0, 272 * engine::Canvas::ScaleFactor());
        // Goes on until the next play has begun. The limit of 200 taps, two frames each, ends the
        // test if that does not happen.
        for (int taps = 0; *Now().gameOver; ++taps) {
            ASSERT_LT(taps, 200);
            TapBoth(button, button);
        }
        AwaitBoard();
        RunSeconds(3);

        EXPECT_EQ(Text("TextCoins"), "1,000");
        EXPECT_THAT(TakeReports(), ElementsAre("win 6 after 0", "LevelEnd 10 Level6", "start 7"));
    }
}

TEST_F(LevelEnd, AContinueCostsFiftyAndBuysThreeMovesAndThirtySeconds) {
    StartRow(120, 1);
    // A dry break spends the only move, so the loss comes at once. Input stays blocked for about a
    // second, until the dialog shows.
    TapWall(DAM);
    EXPECT_EQ(Now().blocked, true);
    EXPECT_NEAR(Await("LoseGameDialog"), 61, 1);
    EXPECT_EQ(Now().blocked, false);
    // Read after the loss, with the clock stopped, so that the 30 s can be checked against it.
    const float timeLeft = *Now().timeLeft;

    Await("TextTitle");
    EXPECT_EQ(Text("TextTitle"), "<swing> OUT OF TAP");
    EXPECT_EQ(Text("TextCost"), R"(50 <sprite name="coin">)");
    EXPECT_FALSE(Now().Shows("Unaffordable"));
    TapWidget("ButtonContinue");
    // The 50 coins are gone at the tap, while the game goes on only 12 frames later.
    EXPECT_EQ(Now().coins, 70);
    EXPECT_EQ(RunUntil([](const State& state) { return !*state.gameOver; }), 12);
    EXPECT_EQ(Now().movesLeft, 3);
    EXPECT_NEAR(*Now().timeLeft, timeLeft + 30, 0.02f);

    // The other wall is broken already, so this one floods the whole row and wins.
    TapWall(SPRING);
    AwaitGameOver();
    EXPECT_EQ(Text("TextCoins"), "70");
    EXPECT_THAT(TakeReports(), ElementsAre("loss 6 after 0", "Revive 50 Level6", "win 6 after 1"));
}

TEST_F(LevelEnd, WithTooFewCoinsOnlyReplayWorks) {
    Lose(10);
    EXPECT_EQ(Now().Widget("ButtonContinue").enabled, false);
    EXPECT_TRUE(Now().Shows("Unaffordable"));
    // The tap lands on a disabled button, and the second after it gives a wrong close the time to
    // show.
    TapWidget("ButtonContinue");
    RunSeconds(1);
    EXPECT_TRUE(Now().Shows("LoseGameDialog"));

    TapWidget("ButtonReplay");
    AwaitBoard();
    EXPECT_EQ(Now().coins, 10);
    EXPECT_EQ(Now().movesLeft, 1);
    EXPECT_THAT(TakeReports(), ElementsAre("loss 6 after 0", "start 6"));
}

// Runs three pairs of buttons, each tapped in one frame and then one after the other. In one
// frame, both taps arrive before the first can have closed the dialog.
TEST_F(LevelEnd, TheFirstChoiceHolds) {
    const Lines continued{"Revive 50 Level6"};
    const Lines replayed{"start 6"};
    for (const bool together : {true, false}) {
        for (const auto& [first, second, outcome] :
             {std::tuple{"ButtonContinue", "ButtonContinue", continued},
              {"ButtonContinue", "ButtonReplay", continued},
              {"ButtonReplay", "ButtonContinue", replayed}}) {
            SCOPED_TRACE(fmt::format("{}, {}, together: {}", first, second, together));
            Lose(120);
            // Takes away the loss, so that only the outcome of the choice is left to compare.
            TakeReports();
            if (together) {
                TapBoth(Centre(first), Centre(second));
            } else {
                Tap(Centre(first));
                Tap(Centre(second));
            }
            RunSeconds(2);
            EXPECT_EQ(TakeReports(), outcome);
            EXPECT_EQ(Now().gameOver, false);
            EXPECT_FALSE(Now().Shows("LoseGameDialog"));
        }
    }
}

TEST_F(LevelEnd, AChoiceMadeWhileTheDialogGrowsLeavesItReadyForTheNextLoss) {
    // Coins for one continue only: 60 less 50 leaves 10, so the button must be disabled at the
    // second loss.
    StartRow(60, 1, 5);
    TapWall(DAM);
    Await("ButtonContinue");
    game->RunFrames(3);
    // A plain tap, because TapWidget would wait until the dialog had finished growing.
    Tap(Centre("ButtonContinue"));
    AwaitGone("LoseGameDialog");

    // No more walls are broken, so the clock ends this play. The level's 5 s and the 30 s bought
    // stay within the minute that a wait may last.
    Await("LoseGameDialog");
    RunSeconds(0.3f);
    EXPECT_EQ(Text("TextTitle"), "<swing> OUT OF TIME");
    EXPECT_EQ(Now().Widget("ButtonContinue").enabled, false);
    TapWidget("ButtonReplay");
    AwaitBoard();
    EXPECT_THAT(TakeReports(),
                ElementsAre("loss 6 after 0", "Revive 50 Level6", "loss 6 after 1", "start 6"));
}

TEST_F(LevelEnd, AContinueWinsABoardThatFilledAfterTheTimeRanOut) {
    StartRow(120, 2, 5);
    TapWall(DAM);
    RunUntil([](const State& state) { return *state.timeLeft < 0.3f; });
    // The water needs five more waves of 0.2 s after the first cell. That is longer than the 0.3 s
    // left, so the time runs out in the middle of the flood.
    TapWall(SPRING);
    TapWidget("ButtonHoldToReveal");
    AwaitFloodEnd();
    // These two make sure that the case has come about: lost on time, with all seven cells full.
    ASSERT_EQ(Now().endState, "OutOfTime");
    ASSERT_EQ(Now().FilledCount(), 7);

    TapWidget("ButtonContinue");
    TapWidget("ButtonNextLevel");
    AwaitBoard();
    // 120 less 50 for the continue, plus the reward of 10.
    EXPECT_EQ(Text("TextCoins"), "80");
    EXPECT_THAT(TakeReports(), ElementsAre("loss 6 after 0", "Revive 50 Level6", "win 6 after 1",
                                           "LevelEnd 10 Level6", "start 7"));
}

TEST_F(LevelEnd, HoldingShowsTheBoardUntilTheFingerLiftsOrLeaves) {
    Lose(120);
    // The lift comes first, since the other round ends with the finger still down.
    for (const bool lifts : {true, false}) {
        game->Down(0, Centre("ButtonHoldToReveal"));
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(Opacity("LoseGameDialog"), 0.07f);
        // Moving to the corner takes the finger off the button without lifting it.
        lifts ? game->Up(0) : game->Move(0, {10, 10});
        RunSeconds(0.35f);
        EXPECT_EQ(Opacity("LoseGameDialog"), 1);
    }
}

TEST_F(LevelEnd, AHoldThatEndsDuringTheCloseDoesNotBringTheDialogBack) {
    Lose(120);
    // The second finger holds, because TapWidget uses finger 0 for the replay.
    game->Down(1, Centre("ButtonHoldToReveal"));
    RunSeconds(0.35f);
    TapWidget("ButtonReplay");
    game->Up(1);
    RunSeconds(0.1f);
    // Still below the held opacity, so the lifted finger has not started to fade the dialog in
    // again.
    EXPECT_LT(Opacity("LoseGameDialog"), 0.07f);

    // The next loss must show the dialog in full and answer to a hold, with nothing left over from
    // the one that was cut off.
    AwaitBoard();
    TapWall(SPRING);
    Await("LoseGameDialog");
    RunSeconds(0.3f);
    EXPECT_EQ(Opacity("LoseGameDialog"), 1);
    game->Down(1, Centre("ButtonHoldToReveal"));
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(Opacity("LoseGameDialog"), 0.07f);
}

TEST_F(LevelEnd, ATouchThatBeganOnTheDialogBreaksNoWallOnceItHasGone) {
    Lose(120);
    // Read now, as the finger has to go down on this spot while the dialog is still closing.
    const Vec2 dam = Now().Wall(DAM).at;
    TapWidget("ButtonContinue");
    // The dialog takes 0.2 s to close, so after 0.15 s the touch still begins on it, and it lifts
    // only when play has resumed.
    RunSeconds(0.15f);
    game->Down(0, dam);
    RunUntil([](const State& state) { return !*state.gameOver; });
    game->Up(0);
    game->RunFrames();
    EXPECT_FALSE(Now().Wall(DAM).broken);

    Tap(dam);
    EXPECT_TRUE(Now().Wall(DAM).broken);
}

TEST_F(LevelEnd, AReloadCancelsADialogThatWouldShowBehindItsFade) {
    for (const bool wins : {true, false}) {
        StartRow(10, wins ? 2 : 1);
        wins ? Win() : TapWall(DAM);
        // Shortly before each dialog is due: the win's comes after 1.5 s and the loss's after
        // about 1 s. The 2 s after the reload outlast both delays.
        RunSeconds(wins ? 1.3f : 0.8f);
        GameController::I()->ReloadGameWorld();
        AwaitBoard();
        RunSeconds(2);
        EXPECT_FALSE(Now().Shows("WinGameDialog"));
        EXPECT_FALSE(Now().Shows("LoseGameDialog"));
    }
}

TEST_F(LevelEnd, TheDialogIsNotHurriedByASpeedUp) {
    StartRow(10, 1);
    GameController::I()->InformSpeedUpGame(3);
    TapWall(DAM);
    // The same count as at normal speed. A delay that followed the threefold speed would end after
    // about 20 frames.
    EXPECT_NEAR(Await("LoseGameDialog"), 61, 1);
}

TEST_F(LevelEnd, TheLevelNumberSaturates) {
    constexpr int LAST = std::numeric_limits<int>::max();
    StartRow(10, 2, 60, LAST);
    // Ends the level directly, so the test does not depend on which board this number plays. The
    // next level would be one past the largest int, and the number must stay where it is.
    GameController::I()->TriggerGameOver(true, Core::Gameplay::Managers::EndGameState::WIN);
    TapWidget("ButtonNextLevel");
    AwaitBoard();
    EXPECT_EQ(Now().level, LAST);
}

TEST_F(LevelEnd, LevelCoinsAndStatisticsOutlastAQuitWithTheDialogUp) {
    Lose(120);
    TapWidget("ButtonContinue");
    AwaitGone("LoseGameDialog");
    // The loss broke the first wall and the continue bought moves, so this break fills the row and
    // wins.
    TapWall(DAM);
    Await("WinGameDialog");
    // Quits while the dialog is up, before any button is pressed, so the level and coins must have
    // been stored by then. One play with one loss is expected, as a continue is not a new play.
    Quit();
    EXPECT_EQ(StoredText("UserGameLevelDatas"),
              R"({"datas":[{"level":6,"actual_level_config":0,"playedTime":1,"loseTime":1}]})");

    Start();
    EXPECT_EQ(Now().level, 7);
    EXPECT_EQ(Text("TextCoins"), "80");
}

}  // namespace
}  // namespace playtest
