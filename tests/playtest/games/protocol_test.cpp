/*
 * Feeds command text to Serve and compares the reply lines with what the game then reports. The
 * fixture keeps one game for the whole test, so commands sent in one call act on the state left by
 * the calls before it, and Now() can confirm from outside what a command did or did not change.
 */
#include "playtest/driver/protocol.h"

#include <sstream>

#include "playtest/games/game_fixture.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* OK = R"({"ok":true})";

class Protocol : public GameFixture {
protected:
    // The game is built but no frame is run, which is why the first state can report frame 0.
    Protocol() { game.emplace(config); }

    Lines Send(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        Serve(*game, input, output);

        Lines replies;
        for (std::string line; std::getline(output, line);) {
            replies.push_back(line);
        }
        return replies;
    }
};

// Three commands bring two replies: quit is answered and ends the serving, so the second state is
// not read.
TEST_F(Protocol, StartsInTheBootSceneWithNothingOfTheGameThere) {
    EXPECT_THAT(
        Send("state\nquit\nstate\n"),
        ElementsAre(StartsWith(R"({"frame":0,"scene":"BootScene","level":null,)"
                               R"("movesLeft":null,"timeLeft":null,"coins":null,)"
                               R"("gameOver":null,"endState":null,"spreading":null,)"
                               R"("blocked":null,"cameraSize":null,"cells":[],"walls":[],)"),
                    OK));
}

TEST_F(Protocol, ABadCommandIsAnsweredAndChangesNothing) {
    // There are twelve lines here, counting the empty one and the lone byte 0xff, and twelve
    // errors must come back. A line skipped in silence would show up in the size.
    const Lines replies = Send(
        "jump\n\nframes\nframes -1\nframes 2 3\ndown 0 1\ndown 0 nan 1\nup 0\nmove 3 1 1\n"
        "shot\nshot /no/such/folder/a.png\n\xff\n");

    EXPECT_THAT(replies, AllOf(SizeIs(12), Each(StartsWith(R"({"error":")"))));
    EXPECT_EQ(Now().frame, 0);
}

TEST_F(Protocol, PlaysALevelAndReportsEachLineOnce) {
    AwaitBoard();
    const State state = Now();
    const engine::Vec2 at = std::ranges::find(state.walls, true, &WallState::breakable)->at;

    // The file name holds a space, so shot has to take the rest of the line as its path. The first
    // state hands over the log and the sounds, so the second one must list them as empty.
    const Lines replies =
        Send(fmt::format("down 0 {} {}\nframes 1\nup 0\nframes 1\nstate\nshot {}\nstate\n", at.x,
                         at.y, (folder.Path() / "a shot.png").string()));

    EXPECT_THAT(replies,
                ElementsAre(OK, OK, OK, OK,
                            AllOf(HasSubstr(R"("breakable":true,"broken":true,"at":[)"),
                                  HasSubstr(R"({"level":"info","text":"Move change. 2/3"})")),
                            OK, HasSubstr(R"("log":[],"sounds":[],"analytics":[],"pages":[]})")));
    EXPECT_THAT(folder.Read("a shot.png"), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace playtest
