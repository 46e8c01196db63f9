/*
 * Checks how reports of presses, moves and lifts that arrive between frames become touches with
 * one phase a frame. NextFrame begins a frame and writes out its touches, so an expected string is
 * all that the frame shows.
 */
#include "engine/input/input.h"

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Runs a frame and writes each touch as "finger phase x+dx".
std::string NextFrame(Input& input) {
    // Indexed by the value of the phase, so the words must stand in the order of its enumerators.
    constexpr const char* PHASES[] = {"began", "moved", "rests", "ended", "cancelled"};
    input.BeginFrame();
    std::string text;
    for (const Touch& touch : input.Touches()) {
        text += fmt::format("[{} {} {}{:+}]", touch.fingerId, PHASES[static_cast<int>(touch.phase)],
                            touch.position.x, touch.delta.x);
    }
    return text;
}

TEST(Input, WhatHappensBetweenTwoFramesIsSpreadOverOnePhaseAFrame) {
    Input input;
    input.Press(0, {10, 0});
    input.Move(0, {12, 0});
    input.Move(0, {15, 0});
    input.Lift(0);
    input.Press(0, {40, 0});
    input.Lift(0);

    EXPECT_EQ(NextFrame(input), "[0 began 10+0]");
    // The moves to 12 and 15 merge into one with a delta of 5 from the last position seen. The
    // lift has to wait for the next frame, and the second press for the one after.
    EXPECT_EQ(NextFrame(input), "[0 moved 15+5]");
    EXPECT_EQ(NextFrame(input), "[0 ended 15+0]");
    EXPECT_EQ(NextFrame(input), "[0 began 40+0]");
    EXPECT_EQ(NextFrame(input), "[0 ended 40+0]");
    EXPECT_EQ(NextFrame(input), "");
}

TEST(Input, FingersAreIndependentAndStrayReportsAreIgnored) {
    Input input;
    input.Move(9, {1, 0});
    input.Lift(9);
    input.Press(7, {1, 0});
    EXPECT_EQ(NextFrame(input), "[7 began 1+0]");

    // The finger is already down, so this press is dropped and its position stays 1.
    input.Press(7, {99, 0});
    input.Press(2, {5, 0});
    EXPECT_EQ(NextFrame(input), "[7 rests 1+0][2 began 5+0]");

    input.Cancel(7);
    EXPECT_EQ(NextFrame(input), "[7 cancelled 1+0][2 rests 5+0]");
    EXPECT_EQ(NextFrame(input), "[2 rests 5+0]");
}

}  // namespace
}  // namespace engine
