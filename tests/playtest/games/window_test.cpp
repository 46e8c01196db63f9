#include <csignal>

#include "playtest/games/game_fixture.h"
#include "support/virtual_display.h"

namespace playtest {
namespace {

using RealWindow = GameFixture;

TEST_F(RealWindow, MouseClicksWinLevelOne) {
    // The driver says where the wall will stand once the camera has been fitted.
    Start();
    const State fitted = Now();
    const engine::Vec2 wall = std::ranges::find(fitted.walls, true, &WallState::breakable)->at;
    Quit();

    support::VirtualDisplay display;
    support::ChildProcess program(
        {SPILLWAY_PROGRAM, "--data-dir", *config.dataFolder, "--size", "540x960", "--verbose"});
    const std::string window = display.FindWindow("Spillway");

    // Clicks that come before the fit find no wall in reach, and cost nothing.
    EXPECT_TRUE(support::Eventually([&] {
        display.Click(window, {wall.x, 960 - wall.y});
        return program.Errors().find("TriggerGameOver: True") != std::string::npos;
    }));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(RealWindow, TheInstalledGameRunsFromItsPrefix) {
    const std::string prefix = folder.Path() / "prefix";
    ASSERT_EQ(
        support::ChildProcess({SPILLWAY_CMAKE, "--install", SPILLWAY_BUILD_DIR, "--prefix", prefix})
            .Wait(),
        0);

    support::VirtualDisplay display;
    support::ChildProcess program(
        {prefix + "/bin/spillway", "--data-dir", *config.dataFolder, "--verbose"});

    EXPECT_TRUE(support::Eventually(
        [&] { return program.Errors().find("Game Start received") != std::string::npos; }));
    EXPECT_THAT(program.Errors(), testing::Not(testing::ContainsRegex("(warning|error): ")));
}

}  // namespace
}  // namespace playtest
