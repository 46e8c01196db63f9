/*
 * Measures the processor time that a cell costs on a small and on a large open board.
 * MeasureScaling runs the benchmark once a round, with CellTimes as the reporter that gathers the
 * results by side. Each run plays a game of its own on a copy of the assets in which one level is
 * replaced by an open board. The large board is judged against the small one, so the speed of the
 * machine largely cancels out.
 */
#include "runner/scaling_figure.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "levels/level_file.h"
#include "playtest/driver/driver.h"
#include "runner/saved_game.h"

namespace bench {
namespace {

using namespace Core::Board;

constexpr int SMALL_SIDE = 25;
constexpr int LARGE_SIDE = 100;
constexpr int REPLACED_FILE = 5;

/// The water starts in a corner behind one breakable wall, which gives the longest flood.
std::string OpenBoard(int side) {
    using Side = levels::Wall::Side;
    // The top of the corner cell is closed by a wall that stays, so the water can leave only
    // through the breakable one on the right. One move is enough to break it.
    levels::Level level{.moves = 1,
                        .seconds = 3600,
                        .columns = side,
                        .rows = side,
                        .frame = {side, side},
                        .walls = {{{0, 0}, Side::Right, true}, {{0, 0}, Side::Top, false}}};
    for (int cell = 0; cell < side * side; ++cell) {
        // Row by row from the corner: with a side of 25, cell 26 is column 1 of row 1. Only cell 0
        // starts with water.
        level.cells.push_back({{cell % side, cell / side}, cell == 0});
    }
    return levels::LevelFileText({level, {level.walls.front()}});
}

/// Through the wall itself, since a cell of the large board is too small to be tapped.
void BreakTheWall(const engine::SceneObject& board) {
    for (const engine::Ref<Wall>& wall : board.Get<BoardWallGenerator>()->WallObjects()) {
        if (wall->Type() == WallType::Normal) wall->Clicked();
    }
}

void BuildAndFlood(benchmark::State& state) {
    const int side = static_cast<int>(state.range());
    // File 5 gives level 60, so the game opens the very file that is replaced below.
    const SavedGame saved(LevelOf(REPLACED_FILE));
    const support::TemporaryFolder assets;
    engine::RuntimeConfig config = saved.Config();
    // A copy, so that the built assets keep their own level.
    std::filesystem::copy(config.assetsFolder, assets.Path(),
                          std::filesystem::copy_options::recursive);
    assets.Write(fmt::format("levels/level_{}.json", REPLACED_FILE), OpenBoard(side));
    config.assetsFolder = assets.Path();

    playtest::Driver game(config);
    // Starting up stays outside the timed loop. The generator exists before it has level data, and
    // the timing begins in that gap.
    while (!BoardGenerator::Instance()) {
        game.RunFrames();
    }
    const BoardGenerator& generator = *BoardGenerator::Instance();
    // Were the data here already, the time would leave out the building and look too good.
    if (generator.CurrentLevelData()) throw std::runtime_error("the board was built untimed");

    for ([[maybe_unused]] const auto once : state) {
        while (!generator.CurrentLevelData()) {
            game.RunFrames();
        }
        BreakTheWall(generator.Owner());
        // If the flood never began, this ends at once, and the count after the timing throws.
        while (generator.Owner().Get<BoardSpreadController>()->IsSpreading()) {
            game.RunFrames();
        }
    }
    if (playtest::State::Observe().FilledCount() != side * side) {
        throw std::runtime_error("the open board did not fill");
    }
    state.counters["side"] = side;
}

/// Keeps the processor's microseconds for each cell, by the board's side.
class CellTimes : public benchmark::BenchmarkReporter {
public:
    std::map<int, Samples> bySide;

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const int side = static_cast<int>(run.counters.at("side"));
            // The benchmark reports in microseconds, so 62500 for a side of 25 is 62500 / 625, or
            // 100 for each cell.
            bySide[side].Add(run.GetAdjustedCPUTime() / (side * side));
        }
    }
};

// One iteration, since a second would find the board built and its wall broken. Repeats come from
// the rounds, each with a new game.
BENCHMARK(BuildAndFlood)
    ->Arg(SMALL_SIDE)
    ->Arg(LARGE_SIDE)
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

Figures MeasureScaling(int rounds) {
    CellTimes times;
    for (int round = 0; round < rounds; ++round) {
        benchmark::RunSpecifiedBenchmarks(&times, "BuildAndFlood");
    }
    // The medians need at least one round, and keep a single slow one from deciding. A small
    // median of 2.0 sets the bound at 3.0.
    const double small = times.bySide[SMALL_SIDE].Median();
    return {{"a cell of a 100 x 100 flood", "us", times.bySide[LARGE_SIDE].Median(), 1.5 * small,
             fmt::format("1.5 x the {:.1f} of 25 x 25", small)}};
}

}  // namespace bench
