/*
 * Checks the sounds of a play in two ways: as the ordered list of clip names the game reports, and
 * as samples rendered by a loopback device. The list tests take the sounds once, at the very end,
 * so a missing, extra or misplaced clip fails the comparison.
 */
#include "levels/compiler.h"
#include "playtest/games/game_fixture.h"
#include "support/loopback.h"
#include "support/tones.h"

namespace playtest {
namespace {

using testing::ElementsAre;

constexpr const char* LEVEL_START = "STGR_LevelStart_1";
constexpr const char* WALL_BREAK = "AudioClip_Transfer_FirstTap";
constexpr const char* CLICK = "SFX_UI_Click_Generic_Cute";
constexpr const char* CONFETTI = "SFX_Confetti_1";

class Sound : public GameFixture {};

TEST_F(Sound, AWinSoundsFromTheFirstWallToTheNextLevel) {
    Start();
    Solve(1);
    TapWidget("ButtonNextLevel");
    AwaitBoard();

    EXPECT_THAT(TakeSounds(), ElementsAre(LEVEL_START, WALL_BREAK, CONFETTI, CONFETTI, CONFETTI,
                                          "STGR_Cute_Bright_Success_Short_1",
                                          "SFX_UI_Fillup_Piggybank_Coin_Tier_2", CLICK,
                                          "SFX_UI_Click_Buy_2", LEVEL_START));
}

TEST_F(Sound, ALossSoundsUpToItsReplay) {
    // The single move goes to Wall_R_0_0, which leaves the last cell cut off, so the play is lost
    // by that tap.
    ReplaceLevel(2, R"({"moveCount":1,"size":{"x":3,"y":1},"cells":[
        {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},
        {"cell":{"x":1,"cellStatus":2,"edges":{"R":1}}},{"cell":{"x":2,"cellStatus":2}}]})");
    StoreLevel(2);
    Start();
    TapWall("Wall_R_0_0");
    TapWidget("ButtonReplay");
    AwaitBoard();

    EXPECT_THAT(TakeSounds(),
                ElementsAre(LEVEL_START, WALL_BREAK, "STGR_Marimba_Fail_1", CLICK, LEVEL_START));
}

TEST_F(Sound, AWallBreakIsHeardThroughTheLoopbackDevice) {
    StoreLevel(3);
    game.emplace(config);
    // The game has to exist before its engine can be listened to, and the listening begins before
    // the board is awaited.
    platform::LoopbackAudio& audio = support::ListenToEngine();
    AwaitBoard();
    audio.Render(3);  // The level's opening.
    // Near silence must come first, or the peak measured after the tap could belong to something
    // else.
    EXPECT_LT(support::Peak(audio.Render(0.2f)), 0.001f);

    TapWall(levels::LoadLevel(3).solution.front().Name());

    // The break must be clearly audible, yet its peak must stay below full scale, which is 1.
    const float peak = support::Peak(audio.Render(0.2f));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace playtest
