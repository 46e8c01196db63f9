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

}  // namespace
}  // namespace playtest
