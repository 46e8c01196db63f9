/*
 * Turns a drawing into a level with a proven solution, or throws at the line to blame. Compile
 * reads the text, reduces the board to chambers, checks where the water stands and can go, and
 * only then solves it and compares the result with the budget. The file functions wrap Compile and
 * put the path into its errors.
 */
#include "levels/compiler.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "levels/chambers.h"
#include "levels/drawing.h"
#include "levels/solver.h"

namespace levels {
namespace {

std::filesystem::path DrawingPath(int number) {
    return std::filesystem::path(SPILLWAY_DRAWINGS_DIR) / fmt::format("level_{}.txt", number);
}

[[noreturn]] void Blame(const Drawing& drawing, Position cell, std::string_view fault) {
    throw DrawingError(drawing.LineOf(cell),
                       fmt::format("cell ({}, {}) {}", cell.x, cell.y, fault));
}

/// In the game, starting water stands still even with no wall to hold it, which looks like a bug.
void CheckWaterIsWalledIn(const Drawing& drawing, const Chambers& chambers) {
    for (const Cell& cell : drawing.level.cells) {
        if (!cell.water && chambers.StartingWater()[chambers.Of(cell.position)]) {
            Blame(drawing, cell.position, "is dry but lies open to starting water");
        }
    }
}

void CheckWaterCanReachEveryCell(const Drawing& drawing, const Chambers& chambers) {
    Chambers::Water water = chambers.StartingWater();
    // Flooding never dries a chamber, so a gate passed over now leads to water later or stays on
    // the frontier. Taking the first one each time therefore finds the same chambers as any other
    // order.
    for (auto gates = chambers.Frontier(water); !gates.empty(); gates = chambers.Frontier(water)) {
        chambers.Flood(water, gates.front().to);
    }
    for (const Cell& cell : drawing.level.cells) {
        if (!water[chambers.Of(cell.position)]) Blame(drawing, cell.position, "can never fill");
    }
}

}  // namespace

SolvedLevel Compile(std::string_view text) {
    const Drawing drawing = ReadDrawing(text);
    const Chambers chambers(drawing.level);
    CheckWaterIsWalledIn(drawing, chambers);
    CheckWaterCanReachEveryCell(drawing, chambers);

    const std::optional<std::vector<Wall>> solution = Solve(chambers);
    // A board that starts full gives an empty list rather than none, and is refused as well.
    if (!solution || solution->empty()) {
        throw DrawingError(drawing.bottomRowLine, "the board has no cell to fill");
    }
    // A budget equal to the optimum passes: with a solution of 3 walls, 3 moves will do and 2
    // throw.
    if (drawing.level.moves < std::ssize(*solution)) {
        throw DrawingError(drawing.movesLine,
                           fmt::format("the budget is {}, but the best play takes {} moves",
                                       drawing.level.moves, solution->size()));
    }
    return {drawing.level, *solution};
}

SolvedLevel CompileFile(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    // A DrawingError knows its line but not its file, so the two are joined here.
    try {
        return Compile(text.str());
    } catch (const DrawingError& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", path.string(), error.Line(), error.what()));
    }
}

SolvedLevel LoadLevel(int number) {
    return CompileFile(DrawingPath(number));
}

int LevelCount() {
    int count = 0;
    // Counting stops at the first gap: with drawings 1, 2 and 4 the answer is 2.
    while (std::filesystem::exists(DrawingPath(count + 1))) {
        ++count;
    }
    return count;
}

}  // namespace levels
