/*
 * Runs a program with the probe preloaded and turns the records it leaves into timings. The
 * constructor does all the running: it writes the script, launches the child, waits for it and
 * loads the frames, so the queries afterwards only look at finished data. Every run has a folder
 * of its own, and a floor run reads the drawing out of the game run's folder, so that game run
 * must still exist then.
 */
#include "runner/probed_run.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/render/draw_list.h"
#include "scenes/theme.h"
#include "support/child_process.h"

namespace bench {
namespace {

/// The bytes that the game sends to SDL for a colour.
Rgba AsDrawn(engine::Color color) {
    engine::DrawList list;
    list.SetBackground(color);
    return std::bit_cast<Rgba>(list.Background());
}

// The condition may be a lambda or a pointer to a member. The result refers into `frames`, which
// must outlive it.
template <class Condition>
const Frame& First(const std::vector<Frame>& frames, Condition condition) {
    const auto found = std::ranges::find_if(frames, condition);
    if (found == frames.end()) throw std::runtime_error("the probe did not see the awaited frame");
    return *found;
}

}  // namespace

ProbedRun ProbedRun::OfGame(const std::filesystem::path& dataFolder, const Plan& plan) {
    const std::string size = fmt::format("{}x{}", WINDOW_WIDTH, WINDOW_HEIGHT);
    return {{SPILLWAY_PROGRAM, "--data-dir", dataFolder, "--size", size}, plan};
}

ProbedRun ProbedRun::OfFloor() {
    return {{SPILLWAY_FLOOR}, {}};
}

ProbedRun ProbedRun::OfFloor(const ProbedRun& game) {
    return {{SPILLWAY_FLOOR, game._folder.Path() / DRAWING_FILE}, {}};
}

ProbedRun ProbedRun::OfFloor(const ProbedRun& game, const std::vector<engine::Rect>& spirals,
                             double seconds) {
    std::vector<std::string> command{SPILLWAY_FLOOR, game._folder.Path() / DRAWING_FILE,
                                     fmt::format("{}", seconds)};
    // The floor counts whole pixels from the top left corner.
    for (const engine::Rect& spiral : spirals) {
        // The engine's y grows upwards, so the top edge is the window's height less `max.y`. A
        // spiral from (100, 700) to (160, 760) becomes 100,200,60,60.
        const engine::Vec2i corner(
            glm::round(engine::Vec2(spiral.min.x, WINDOW_HEIGHT - spiral.max.y)));
        const engine::Vec2i size(glm::round(spiral.Size()));
        command.push_back(fmt::format("{},{},{},{}", corner.x, corner.y, size.x, size.y));
    }
    // The floor stops by its own clock and ignores events. The time is given so that the
    // constructor sleeps while the floor runs.
    return {command, {.quitTime = seconds}};
}

ProbedRun::ProbedRun(const std::vector<std::string>& command, const Plan& plan) {
    WriteScript(plan);
    // Comparable with the probe's times, because both processes read the same monotonic clock.
    _launchedAt = Now();
    support::ChildProcess program(command,
                                  {"LD_PRELOAD=" SPILLWAY_PROBE,
                                   fmt::format("{}={}", FOLDER_VARIABLE, _folder.Path().string())});
    // The scripted quit cannot come sooner than this, as its time counts from the first board and
    // not from the launch.
    std::this_thread::sleep_for(std::chrono::duration<double>(plan.quitTime));
    if (program.Wait() != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), program.Errors()));
    }

    // Read only after the child has ended, when its buffered records have been written out.
    std::ifstream frames(_folder.Path() / FRAMES_FILE, std::ios::binary);
    _frames = ReadRest<Frame>(frames);
}

// The order and raw layout must match what the probe's constructor reads. The file closes on
// return, before the launch.
void ProbedRun::WriteScript(const Plan& plan) const {
    const Script script{AsDrawn(scenes::theme::CELL_DARK), plan.recorded, plan.quitTime};
    std::ofstream file(_folder.Path() / SCRIPT_FILE, std::ios::binary);
    Write(file, &script);
    Write(file, plan.taps.data(), plan.taps.size());
}

std::vector<Frame> ProbedRun::FramesIn(Period period) const {
    return FramesIn(period, FirstWithBoard().start);
}

std::vector<Frame> ProbedRun::FramesSinceFirstIn(Period period) const {
    if (_frames.empty()) throw std::runtime_error("the program ran no frame");
    return FramesIn(period, _frames.front().start);
}

// A frame belongs to the period in which it starts. For 2 to 6 s, one that starts at 2 counts and
// one that starts at 6 does not.
std::vector<Frame> ProbedRun::FramesIn(Period period, double origin) const {
    std::vector<Frame> frames;
    std::ranges::copy_if(_frames, std::back_inserter(frames),
                         [&](const Frame& frame) { return period.Contains(frame.start - origin); });
    if (frames.empty()) throw std::runtime_error("the game ran no frame in the measured period");
    return frames;
}

double ProbedRun::SecondsToFirstFrame() const {
    return First(_frames, &Frame::IsDrawn).shownAt - _launchedAt;
}

double ProbedRun::SecondsToFirstBoard() const {
    return FirstWithBoard().shownAt - _launchedAt;
}

const Frame& ProbedRun::FirstWithBoard() const {
    return First(_frames, &Frame::isFirstWithBoard);
}

double ProbedRun::PeakResidentMebibytes() const {
    constexpr std::string_view PEAK = "VmHWM:";
    const std::string status = _folder.Read(STATUS_FILE);
    // The kernel gives this in kB. `stod` skips the blanks and stops at the unit, so "VmHWM:
    // 204800 kB" yields 200.
    return std::stod(status.substr(status.find(PEAK) + PEAK.size())) / 1024;
}

}  // namespace bench
