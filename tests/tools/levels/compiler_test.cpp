/*
 * Compiles small text drawings and compares the result, or the fault, with what the drawing calls
 * for. Most cases are the one sample with a piece of text swapped, so changing the sample moves
 * the line numbers, cell positions and win rates expected further down.
 */
#include "levels/compiler.h"

#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "levels/careless_player.h"
#include "levels/drawing.h"
#include "levels/level_file.h"

namespace levels {
namespace {

using testing::HasSubstr;

// The best play goes right, to the entrance. Going up first wastes a move.
const std::string SAMPLE = R"(picture: sample
difficulty: Hard
moves: 2
seconds: 45
frame: 3 4 0 0.25

#############
# a   . # . #
#---#####---#
# ~ | .   A #
#############
)";

// Replaces the first match only. `from` must occur in the sample, or `replace` throws
// std::out_of_range.
std::string SampleWith(const std::string& from, const std::string& to) {
    std::string text = SAMPLE;
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelCompiler, WritesTheFileThatTheGameReads) {
    // The budget is raised to 3 so that moveCount and minMove differ and cannot be mistaken for
    // each other. Rows count from the bottom of the drawing, so the water on its lowest line of
    // cells is at y 0. Among the edges, D faces the next higher y; 1 is a breakable wall, 2 a
    // solid one, and 0 stands for both an open side and the outline.
    EXPECT_EQ(nlohmann::json::parse(LevelFileText(Compile(SampleWith("moves: 2", "moves: 3")))),
              nlohmann::json::parse(R"({
        "moveCount": 3, "minMove": 2, "difficulty": 1, "duration": 45,
        "size": {"x": 3, "y": 4}, "cameraOffset": {"x": 0, "y": -0.71, "z": 0},
        "hintCameraOffset": {"x": 0, "y": 0.25},
        "cells": [
          {"cell": {"x": 0, "y": 0, "cellStatus": 1, "edges": {"T": 0, "D": 1, "L": 0, "R": 1}}},
          {"cell": {"x": 1, "y": 0, "cellStatus": 0, "edges": {"T": 0, "D": 2, "L": 1, "R": 0}}},
          {"cell": {"x": 2, "y": 0, "cellStatus": 2, "edges": {"T": 0, "D": 1, "L": 0, "R": 0},
                    "portalNeighborID": [{"x": 0, "y": 1}]}},
          {"cell": {"x": 0, "y": 1, "cellStatus": 0, "edges": {"T": 1, "D": 0, "L": 0, "R": 0}}},
          {"cell": {"x": 1, "y": 1, "cellStatus": 0, "edges": {"T": 2, "D": 0, "L": 0, "R": 2}}},
          {"cell": {"x": 2, "y": 1, "cellStatus": 0, "edges": {"T": 1, "D": 0, "L": 2, "R": 0}}}
        ]})"));
}

// Breaking right from (0, 0) fills the bottom row, and the portal at (2, 0) carries the water to
// (0, 1) and (1, 1). Only (2, 1) is left, behind the wall above (2, 0), which is a Top wall here
// but has D in its name.
TEST(LevelCompiler, NamesTheBestMovesAsTheGameNamesItsWalls) {
    const std::vector<Wall> solution = Compile(SAMPLE).solution;
    ASSERT_EQ(solution.size(), 2);
    EXPECT_EQ(solution[0].Name(), "Wall_R_0_0");
    EXPECT_EQ(solution[1].Name(), "Wall_D_2_0");
}

// Cell (0, 1) is now the exit of A and the entrance of B, whose exit is (2, 1), so one break
// floods all six cells.
TEST(LevelCompiler, LetsAnExitBeTheNextEntrance) {
    EXPECT_EQ(Compile(SampleWith("# a   . # . #", "# aB  . # b #")).solution.size(), 1);
}

TEST(LevelCompiler, RefusesABadDrawingWithTheLineAndTheReason) {
    const struct {
        const char* from;
        const char* to;
        int line;
        const char* reason;
    } cases[] = {
        {"picture: sample", "picture", 1, "expected 'key: value'"},
        {"picture", "title", 1, "unknown key 'title'"},
        {"Hard", "Tricky", 2, "Easy, Hard or SuperHard"},
        {"moves: 2", "moves: 1", 3, "the best play takes 2 moves"},
        {"moves: 2", "moves: 2x", 3, "not a whole number"},
        {"seconds: 45", "seconds: 0", 4, "not a whole number"},
        {"seconds: 45", "moves: 5", 4, "'moves' is given twice"},
        {"seconds: 45\n", "", 5, "'seconds' is missing"},
        {"3 4 0 0.25", "3 4", 5, "a frame is"},
        {"3 4 0 0.25", "2 4 0 0", 5, "too small"},
        {"\n\n", "\n", 10, "expected an empty line"},
        {"#---#####---#\n", "", 10, "a line of walls"},
        {"# . #", "# G #", 8, "'G' is not a cell (column 10)"},
        {"#---#####", "#-- #####", 9, "'-- ' is not a wall"},
        {"#---#####", "#----####", 9, "stands on a corner"},
        {"# ~", "| ~", 10, "the outline"},
        {"# . #", "# . #   |", 8, "touches no cell"},
        {" a ", " . ", 10, "portal A has no exit"},
        {" A ", " . ", 8, "portal A has no entrance"},
        {"# . #", "# A #", 10, "more than one entrance"},
        {"~ |", "~  ", 10, "cell (1, 0) is dry but lies open"},
        {"#####---#", "#########", 8, "cell (2, 1) can never fill"},
        {" ~ ", " . ", 10, "cell (0, 0) can never fill"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.reason);
        try {
            Compile(SampleWith(fault.from, fault.to));
            ADD_FAILURE() << "accepted";
        } catch (const DrawingError& error) {
            EXPECT_EQ(error.Line(), fault.line);
            EXPECT_THAT(error.what(), HasSubstr(fault.reason));
        }
    }
}

// The header ends before the first '#'. Four spaces are the width of one cell, so the indented
// board has its only cell at x 1 and nothing at x 0.
TEST(LevelCompiler, RefusesABoardThatIsIndentedOrAlreadyFull) {
    const std::string header = SAMPLE.substr(0, SAMPLE.find('#'));
    EXPECT_THAT([&] { Compile(header + "    #####\n    # ~ #\n    #####"); },
                testing::ThrowsMessage<DrawingError>(HasSubstr("first column")));
    EXPECT_THAT([&] { Compile(header + "#####\n# ~ #\n#####"); },
                testing::ThrowsMessage<DrawingError>(HasSubstr("no cell to fill")));
}

TEST(LevelCompiler, NamesTheFileInAFault) {
    const std::string path = testing::TempDir() + "spillway_short_budget.txt";
    std::ofstream(path) << SampleWith("moves: 2", "moves: 1");
    const auto compile = [&] { CompileFile(path); };
    EXPECT_THAT(compile, testing::ThrowsMessage<std::runtime_error>(HasSubstr(path + ":3: ")));
    std::filesystem::remove(path);
    EXPECT_THAT(compile, testing::ThrowsMessage<std::runtime_error>(path + ": cannot be read"));
}

// At the start two breakable walls hold water back. With two moves only the right one leads to a
// win, hence a half; with three, both do.
TEST(CarelessPlayer, WinsAsOftenAsItsChoicesAllow) {
    EXPECT_NEAR(CarelessWinRate(Compile(SAMPLE).level), 0.5, 0.015);
    EXPECT_EQ(CarelessWinRate(Compile(SampleWith("moves: 2", "moves: 3")).level), 1);
}

}  // namespace
}  // namespace levels
