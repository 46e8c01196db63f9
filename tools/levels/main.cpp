/*
 * Offers two commands: one compiles a drawing to a level file, the other prints a Markdown table
 * of all numbered levels. Faults in either travel as exceptions to the handler around main, which
 * prints the message and returns failure.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "levels/careless_player.h"
#include "levels/compiler.h"
#include "levels/level_file.h"

namespace {

constexpr const char* USAGE =
    "usage: level_compiler DRAWING OUTPUT   compile a drawing to a level file\n"
    "       level_compiler --table          print the figures of every level\n";

void WriteLevelFile(const std::string& drawing, const std::string& output) {
    // The text is finished before the output is opened, so a faulty drawing leaves an existing
    // level file as it was.
    const std::string text = levels::LevelFileText(levels::CompileFile(drawing));
    std::ofstream file(output);
    // Without the flush, a write error might first arise as the file closes, after the test below.
    file << text << std::flush;
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", output));
}

void PrintTable() {
    fmt::print("| level | picture | size | optimum | budget | seconds | difficulty | careless |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (int number = 1; number <= levels::LevelCount(); ++number) {
        const auto [level, solution] = levels::LoadLevel(number);
        // The win rate is a share, so it is scaled for print: 0.25 shows as 25.0 %.
        fmt::print("| {} | {} | {} × {} | {} | {} | {} | {} | {:.1f} % |\n", number, level.picture,
                   level.columns, level.rows, solution.size(), level.moves, level.seconds,
                   levels::DIFFICULTY_NAMES.at(static_cast<std::size_t>(level.difficulty)),
                   100 * levels::CarelessWinRate(level));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--table") {
        PrintTable();
    } else if (arguments.size() == 2 && !arguments[0].starts_with("--")) {
        // A first argument that starts with "--" never gets here, so a mistyped option brings up
        // the usage text.
        WriteLevelFile(arguments[0], arguments[1]);
    } else {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
