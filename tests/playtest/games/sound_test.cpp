#include "levels/compiler.h"
#include "playtest/games/game_fixture.h"
#include "support/loopback.h"
#include "support/tones.h"

namespace playtest {
namespace {

class Sound : public GameFixture {};

TEST_F(Sound, AWallBreakIsHeardThroughTheLoopbackDevice) {
    StoreLevel(3);
    game.emplace(config);
    platform::LoopbackAudio& audio = support::ListenToEngine();
    AwaitBoard();
    audio.Render(3);  // The level's opening.
    EXPECT_LT(support::Peak(audio.Render(0.2f)), 0.001f);

    TapWall(levels::LoadLevel(3).solution.front().Name());

    const float peak = support::Peak(audio.Render(0.2f));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace playtest
