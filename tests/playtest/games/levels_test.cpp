/*
 * Plays level files 1 to 34 with their stored solutions and checks that the play is won, that
 * exactly as many walls break as the solution has, and that this fits the moves shown at the
 * start.
 */
#include "levels/compiler.h"
#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

class ShippedLevel : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, IsWonByTheSolversMovesInsideItsBudget) {
    const int file = GetParam();
    StoreLevel(file <= 30 ? file : file + 25);  // Files 31 to 34 first come as levels 56 to 59.
    Start();
    const int budget = *Now().movesLeft;

    Solve(file);

    EXPECT_EQ(Now().endState, "WIN");
    EXPECT_EQ(Now().BrokenCount(), std::ssize(levels::LoadLevel(file).solution));
    EXPECT_LE(Now().BrokenCount(), budget);
}

// The range leaves out its upper end, so the last file played is 34.
INSTANTIATE_TEST_SUITE_P(All, ShippedLevel, testing::Range(1, 35),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
