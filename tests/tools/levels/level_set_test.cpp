/*
 * Loads the finished levels and holds them to the rules of the set. The parameterised tests judge
 * each level alone, for difficulty and for its place on the screen; the plain ones compare levels
 * with each other or pin down the few that teach a lesson. The layout checks go through BoardOn,
 * which turns a level and a camera frame into a box in interface units.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/careless_player.h"
#include "levels/compiler.h"
#include "tools/levels/cell_board.h"

namespace levels {
namespace {

// Must equal LevelCount(), so adding a level means raising this too.
constexpr int LEVEL_COUNT = 34;
// The level that is taken to follow the last one.
constexpr int FIRST_REPEATED_LEVEL = 5;

/// An upright rectangle in interface units, from the centre of the screen.
struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    // Boxes that merely share an edge do not overlap.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

struct Screen {
    double width = 0;
    double height = 0;
};

constexpr Screen NINE_BY_SIXTEEN{1080, 1920};
// Width to height is 0.5625, 0.45 and 0.75, so both narrower and wider screens than the first are
// tried.
constexpr Screen SCREENS[] = {NINE_BY_SIXTEEN, {1080, 2400}, {1440, 1920}};
constexpr Box TUTORIAL_BUBBLE{-250, -425, 250, -275};

/// Where the camera, fitted to `frame`, shows the whole board, with its outline.
Box BoardOn(const Screen& screen, const Level& level, const Frame& frame) {
    constexpr double PADDING = 0.5;
    constexpr double OUTLINE = 0.15;
    const double aspect = screen.width / screen.height;
    // Half the height of the view, in cells. The larger value wins so that the frame fits both
    // ways: 13 x 16 on 1080 x 1920 gives max(8.5, 12.44), so the width decides and a cell is about
    // 77 units.
    const double cameraSize =
        std::max((frame.height + 2 * PADDING) / 2, (frame.width + 2 * PADDING) / (2 * aspect));
    const double cell = screen.height / (2 * cameraSize);
    // The board starts at the frame's bottom left corner, so one smaller than its frame is not
    // centred. Moving the camera right moves the board left.
    const double left = -frame.width / 2.0 - frame.cameraX;
    const double bottom = -frame.height / 2.0 - frame.cameraY;
    return {(left - OUTLINE) * cell, (bottom - OUTLINE) * cell,
            (left + level.columns + OUTLINE) * cell, (bottom + level.rows + OUTLINE) * cell};
}

bool HasPortal(const Level& level) {
    return std::ranges::any_of(level.cells, [](const Cell& cell) { return !cell.exits.empty(); });
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // The order of these members matters: `solved` is loaded from `number`, and `level` refers
    // into `solved`.
    const int number = GetParam();
    const SolvedLevel solved = LoadLevel(number);
    const Level& level = solved.level;
};

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(LevelSet, EveryLevel, testing::Range(1, LEVEL_COUNT + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryLevel, IsWinnableAndAsHardAsItSays) {
    EXPECT_TRUE(WinsWith(level, solved.solution));

    const int optimum = static_cast<int>(solved.solution.size());
    const int spareWhenEasy = number <= 5 ? 2 : 1;
    // An Easy level 3 with a best play of 3 must allow 5 moves, an Easy level 12 only 4, and a
    // harder one exactly 3.
    EXPECT_EQ(level.moves - optimum, level.difficulty == Difficulty::Easy ? spareWhenEasy : 0);
    EXPECT_GE(level.seconds, 30 + 10 * optimum);

    const double rate = CarelessWinRate(level);
    // The bounds meet at 0.35, so no rate suits both Easy and Hard.
    switch (level.difficulty) {
        case Difficulty::Easy: EXPECT_GT(rate, 0.35); break;
        case Difficulty::Hard: EXPECT_LE(rate, 0.35); break;
        case Difficulty::SuperHard: EXPECT_LE(rate, 0.10); break;
    }
}

TEST_P(EveryLevel, StandsClearOfTheDisplayAndFillsTheWidth) {
    EXPECT_LE(level.columns, std::min(13, level.frame.width));
    EXPECT_LE(level.rows, std::min(16, level.frame.height));
    // Without a hint frame the ordinary one is simply checked twice.
    for (const Frame& frame : {level.frame, level.hintFrame.value_or(level.frame)}) {
        for (const Screen& screen : SCREENS) {
            const Box board = BoardOn(screen, level, frame);
            // On a screen 1920 high the board must stay below 540 and above -750.
            EXPECT_LT(board.top, screen.height / 2 - 420);
            EXPECT_GT(board.bottom, -screen.height / 2 + 210);
            EXPECT_LT(std::max(-board.left, board.right), screen.width / 2);
        }
    }
    const Box board = BoardOn(NINE_BY_SIXTEEN, level, level.frame);
    EXPECT_GT(board.right - board.left, 0.85 * NINE_BY_SIXTEEN.width);
}

TEST(LevelSet, IsInTheCatalogueAndTheBuiltAssets) {
    const std::filesystem::path assets = SPILLWAY_ASSETS_DIR;
    const auto catalogue = nlohmann::json::parse(std::ifstream(assets / "catalogue.json"));
    ASSERT_EQ(LevelCount(), LEVEL_COUNT);
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        const std::string name = std::to_string(number);
        const std::string file = catalogue.at("addresses").at("Level " + name).at("file");
        EXPECT_EQ(file, "levels/level_" + name + ".json");
        EXPECT_TRUE(std::filesystem::exists(assets / file)) << file;
    }
}

TEST(LevelSet, RepeatsNoShapeAndRestsAfterEachHardLevel) {
    std::set<std::set<Position>> shapes;
    std::map<Difficulty, int> counts;
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        SCOPED_TRACE(number);
        const Level level = LoadLevel(number).level;
        std::set<Position> shape;
        for (const Cell& cell : level.cells) {
            shape.insert(cell.position);
        }
        // Only positions are compared, so new walls or water on an old outline still count as a
        // repeat, while a mirrored outline does not.
        EXPECT_TRUE(shapes.insert(shape).second);

        ++counts[level.difficulty];
        if (level.difficulty == Difficulty::Easy) continue;
        EXPECT_GE(number, 10);
        // After the last level play is taken to go back, so the level it returns to must be Easy
        // as well.
        const int next = number < LEVEL_COUNT ? number + 1 : FIRST_REPEATED_LEVEL;
        EXPECT_EQ(LoadLevel(next).level.difficulty, Difficulty::Easy);
    }
    EXPECT_GE(counts[Difficulty::Hard], 5);
    EXPECT_GE(counts[Difficulty::SuperHard], 2);
}

TEST(LevelSet, BringsInOneIdeaAtATime) {
    for (int number = 1; number <= 4; ++number) {
        const Level level = LoadLevel(number).level;
        // Levels 1 to 3 have breakable walls only, and level 4 must have at least one solid wall.
        EXPECT_EQ(std::ranges::all_of(level.walls, &Wall::breakable), number < 4) << number;
    }
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(HasPortal(LoadLevel(number).level), number == 8) << number;
    }
    EXPECT_GE(LoadLevel(5).level.columns, 12) << "the zoom lesson needs a large board";
}

TEST(LevelSet, PutsTheFirstLevelsOneMoveUnderTheTutorialsHand) {
    const auto [level, solution] = LoadLevel(1);
    ASSERT_EQ(solution.size(), 1);
    const Wall& wall = solution[0];
    // The middle of the wall, in cells from the centre of the frame. With a frame 16 high, a wall
    // between rows 5 and 6 gives (11 - 15) / 2 = -2, which passes; values come in steps of a half,
    // so no other height does.
    EXPECT_NEAR((wall.cell.x + wall.Beyond().x - (level.frame.width - 1)) / 2.0, 0, 0.1);
    EXPECT_NEAR((wall.cell.y + wall.Beyond().y - (level.frame.height - 1)) / 2.0, -2.05, 0.1);
}

TEST(LevelSet, LetsThePortalLessonLeadFromWaterToTheEntrance) {
    const Level level = LoadLevel(8).level;
    const auto start = std::ranges::find(level.cells, Position{5, 4}, &Cell::position);
    const auto entrance = std::ranges::find(level.cells, Position{8, 4}, &Cell::position);
    // Stops the test before an end iterator is dereferenced below.
    ASSERT_NE(start, level.cells.end());
    ASSERT_NE(entrance, level.cells.end());
    EXPECT_TRUE(start->water);
    EXPECT_FALSE(entrance->exits.empty());
}

TEST(LevelSet, KeepsTheTapAndPortalLessonsClearOfTheirBubble) {
    for (const int number : {1, 8}) {
        const Level level = LoadLevel(number).level;
        ASSERT_TRUE(level.hintFrame) << number;
        for (const Screen& screen : SCREENS) {
            EXPECT_FALSE(BoardOn(screen, level, *level.hintFrame).Overlaps(TUTORIAL_BUBBLE))
                << number;
        }
    }
}

}  // namespace
}  // namespace levels
