#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/engine_fixture.h"
#include "support/lifetime_sequence.h"
#include "support/sequence_trial.h"

// Draws sequences of ordinary calls of events, components, their every hook, tasks, routines,
// tweens, loads, scenes and the quit, and holds each, after every call, to the model of the rules.
// Each runs in a process of its own, so that a sanitizer's abort is a finding like any other and
// the shrinking goes on. It means most under the sanitize preset, where a use after free aborts,
// but the model finds what breaks its rules in any build.

namespace engine {
namespace {

using support::lifetimes::Op;
using support::lifetimes::Reach;
using support::lifetimes::Step;
using support::lifetimes::Tally;
using support::lifetimes::When;

constexpr int LENGTH = 50;
constexpr int SHORT_FORM_SEEDS = 400;
constexpr int SHRUNK_AT_MOST = 10;
constexpr const char* STEPS = "SPILLWAY_LIFETIME_STEPS";
constexpr std::string_view BROKEN = "[ BROKEN   ] ";
constexpr std::string_view COUNTED = "[ COUNTED  ] ";
constexpr std::string_view REACHED = "[ REACHED  ] ";
/// The modules of the counts, in the order in which they are printed.
constexpr std::array MODULES{"scene", "events",    "tasks", "routines", "statics", "tweens",
                             "loads", "particles", "sound", "pointers", "scenes"};

class LifetimeRun : public support::EngineFixture {};

/// The other side of `RunApart`: runs the steps in the variable.
TEST_F(LifetimeRun, DISABLED_RunsTheStepsItIsGiven) {
    const char* steps = std::getenv(STEPS);
    ASSERT_NE(steps, nullptr) << "run by the trial, with " << STEPS << " set";
    const auto [failure, tally, reach] = support::lifetimes::RunSequence(
        support::lifetimes::Decode(steps),
        {.runFrame = [this] { RunFrames(); },
         .quit = [this] { Quit(); },
         .takeSounds = [this] { return devices.TakeSoundNames(); }});
    support::Lines errors = TakeErrors();
    support::lifetimes::DropFailures(errors);
    if (failure) {
        fmt::print("{}{}\n", BROKEN, *failure);
    } else if (!errors.empty()) {
        fmt::print("{}logged: {}\n", BROKEN, errors.front());
    }
    fmt::print("{}{} {} {} {} {} {}\n", COUNTED, tally.heard, tally.skipped, tally.resumed,
               tally.cancelled, tally.failed, tally.got);
    fmt::print("{}{}\n", REACHED, reach.Encode());
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_THAT(errors, testing::IsEmpty());
}

/// The line of `text` that begins with `start`, from there on, if there is one.
std::optional<std::string> LineAfter(const std::string& text, std::string_view start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(start);
        if (at != std::string::npos) return line.substr(at);
    }
    return std::nullopt;
}

/// Runs the steps in a process of its own. Gives how they failed, or nothing, and adds what they
/// reached to `tally`.
std::optional<std::string> RunApart(const std::vector<Step>& steps, Tally* tally = nullptr,
                                    Reach* reach = nullptr) {
    support::ChildProcess child({std::filesystem::read_symlink("/proc/self/exe"),
                                 "--gtest_filter=LifetimeRun.DISABLED_RunsTheStepsItIsGiven",
                                 "--gtest_also_run_disabled_tests"},
                                {fmt::format("{}={}", STEPS, support::lifetimes::Encode(steps))});
    const int result = child.Wait();
    if (const auto counted = LineAfter(child.Output(), COUNTED); counted && tally) {
        std::istringstream numbers(counted->substr(COUNTED.size()));
        Tally one;
        numbers >> one.heard >> one.skipped >> one.resumed >> one.cancelled >> one.failed >>
            one.got;
        tally->heard += one.heard;
        tally->skipped += one.skipped;
        tally->resumed += one.resumed;
        tally->cancelled += one.cancelled;
        tally->failed += one.failed;
        tally->got += one.got;
    }
    if (const auto reached = LineAfter(child.Output(), REACHED); reached && reach) {
        reach->Add(Reach::Decode(reached->substr(REACHED.size())));
    }
    if (result == 0) return std::nullopt;
    if (auto broken = LineAfter(child.Output(), BROKEN)) return broken->substr(BROKEN.size());
    if (auto summary = LineAfter(child.Errors(), "SUMMARY: ")) return summary;
    return fmt::format("the run ended with {}: {}", result, child.Errors());
}

/// How often each operation, by module, and each call that carries steps was drawn and ran, so
/// that what the generator never reaches shows as a zero.
void PrintReach(const Reach& reach) {
    for (const char* module : MODULES) {
        std::string line;
        int drawn = 0;
        int ran = 0;
        for (int op = 0; op < support::lifetimes::OP_COUNT; ++op) {
            if (std::string_view(support::lifetimes::ModuleOf(static_cast<Op>(op))) != module) {
                continue;
            }
            const auto at = static_cast<std::size_t>(op);
            line += fmt::format(", {} {}/{}", support::lifetimes::NameOf(static_cast<Op>(op)),
                                reach.opsDrawn[at], reach.opsRan[at]);
            drawn += reach.opsDrawn[at];
            ran += reach.opsRan[at];
        }
        fmt::print("[ MEASURED ] {}: {} steps drawn, {} ran (drawn/ran){}\n", module, drawn, ran,
                   line);
    }
    std::string line;
    for (int when = 1; when < support::lifetimes::WHEN_COUNT; ++when) {
        const auto at = static_cast<std::size_t>(when);
        line += fmt::format(", {} {}/{}", support::lifetimes::NameOf(static_cast<When>(when)),
                            reach.hooksDrawn[at], reach.hooksRan[at]);
    }
    fmt::print("[ MEASURED ] hooks: steps carried/run{}\n", line);
    line.clear();
    for (int kind = 0; kind < support::lifetimes::TASK_KINDS; ++kind) {
        line += fmt::format(", {} {}", support::lifetimes::KIND_NAMES[kind],
                            reach.kindsRan[static_cast<std::size_t>(kind)]);
    }
    fmt::print("[ MEASURED ] tasks started, by what they wait for{}\n", line);
    line.clear();
    for (int kind = 0; kind < support::lifetimes::ROUTINE_KINDS; ++kind) {
        line += fmt::format(", {} {}", support::lifetimes::ROUTINE_KIND_NAMES[kind],
                            reach.routineKindsRan[static_cast<std::size_t>(kind)]);
    }
    fmt::print("[ MEASURED ] routines started, by what they wait for{}\n", line);
    line.clear();
    for (int time = 0; time < support::lifetimes::LATE_TIMES; ++time) {
        line += fmt::format(", {} {}", support::lifetimes::LATE_TIME_NAMES[time],
                            reach.lateLifetimes[static_cast<std::size_t>(time)]);
    }
    fmt::print("[ MEASURED ] lifetimes asked for late, by when{}\n", line);
}

TEST(LifetimeTrial, SequencesOfCallsKeepTheRulesOfLifetimes) {
    support::TrialSeeds seeds(SHORT_FORM_SEEDS);
    Tally tally;  // Over every sequence played, the shrinker's too.
    Reach reach;
    const support::SequenceTrial<Step> trial{
        .draw =
            [](std::mt19937_64& random) { return support::lifetimes::Generate(random, LENGTH); },
        .play = [&tally, &reach](
                    const std::vector<Step>& steps) { return RunApart(steps, &tally, &reach); },
        .simpler = support::lifetimes::Simpler,
        .code = support::lifetimes::Code,
        .shrunkAtMost = SHRUNK_AT_MOST,
    };
    const std::vector<std::string> findings = support::RunTrial(seeds, trial);
    for (const std::string& finding : findings) {
        ADD_FAILURE() << finding;
    }
    fmt::print("[ MEASURED ] {} sequences of {} steps, {} failed\n", seeds.Given(), LENGTH,
               findings.size());
    fmt::print(
        "[ MEASURED ] {} handlers ran and {} were skipped for an end during their raise; {} waits "
        "of tasks resumed, {} were cancelled, {} failed, and {} routines got what they awaited\n",
        tally.heard, tally.skipped, tally.resumed, tally.cancelled, tally.failed, tally.got);
    PrintReach(reach);
}

}  // namespace
}  // namespace engine
