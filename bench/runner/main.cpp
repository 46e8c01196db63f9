/*
 * Runs the chosen groups of measurements and prints each resulting figure beside its goal. A table
 * pairs each group's name with the function that measures it, and serves both to check the command
 * line and to drive the loop. An exception from any measurement ends the whole program with a
 * message.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "runner/program_figures.h"
#include "runner/scaling_figure.h"
#include "support/virtual_display.h"

namespace {

using Group = std::pair<std::string, bench::Figures (*)(int rounds)>;

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    });
}

void Print(const bench::Figure& figure) {
    fmt::print("{:<31}{:>9.2f} {:<4}{:>9.2f}  {:<8}{}\n", figure.name, figure.measured, figure.unit,
               figure.goal, figure.IsMet() ? "met" : "MISSED", figure.basis);
    // Groups take long, so each line is pushed out at once, even into a pipe.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<Group> groups{{"start", bench::MeasureStart},
                                    {"play", bench::MeasurePlay},
                                    {"still", bench::MeasureStillBoard},
                                    {"portals", bench::MeasurePortalBoards},
                                    {"scaling", bench::MeasureScaling}};
    int rounds = 3;
    std::vector<std::string> chosen;

    CLI::App parser("Measures Spillway, and prints each figure beside its goal.", "bench");
    parser.add_option("--rounds", rounds, "Each figure is the median of so many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_option("groups", chosen, "What to measure (default: all)")
        ->check(CLI::IsMember(groups));
    CLI11_PARSE(parser, argc, argv);

    // Lives to the end of `main`, and so outlasts every run below.
    std::optional<support::VirtualDisplay> display;
    if (!HasDisplay()) display.emplace();

    // The 14 columns are a space, 4 for the unit and 9 for the goal.
    fmt::print("{:<31}{:>9}{:>14}\n", "figure", "measured", "goal");
    // Groups run in the table's order, and once each, even if named twice.
    for (const auto& [name, measure] : groups) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
            std::ranges::for_each(measure(rounds), Print);
        }
    }
    // A missed goal is only printed and leaves the exit code a success.
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
