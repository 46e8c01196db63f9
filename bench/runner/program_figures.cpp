/*
 * Measures how the game starts, plays and rests, and sets goals for it, most of them from what the
 * bare floor program needs on the same machine. For all but the start, a rehearsal first plays the
 * level to learn when things happen, which gives the periods to measure and, for play, the taps.
 * The real game then runs under the probe by that plan, and the floor repeats its drawing where a
 * comparison is wanted. Rounds are gathered in samples, whose medians mostly become the figures.
 */
#include "runner/program_figures.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "levels/compiler.h"
#include "runner/probed_run.h"
#include "runner/rehearsal.h"
#include "runner/saved_game.h"

namespace bench {
namespace {

constexpr double MS = 1000;
/// Starts are short and vary the most, so a round has several.
constexpr int STARTS_A_ROUND = 5;
/// How far the real program may fall behind its rehearsal.
constexpr double SLACK = 0.5;
// Seconds allowed for a dialog, both before its button is tapped and before the program quits.
constexpr double DIALOG_ENTRANCE = 2;
constexpr double STILL_SECONDS = 4;
constexpr double PORTAL_SECONDS = 6;
/// The boards with portals that a player meets first, by the numbers that the player sees.
constexpr std::array PORTAL_LEVELS{12, 20, 26, 30};

/// The level file with the most cells, among all or among those without portals.
int LargestFile(bool mayHavePortals = true) {
    const auto isPortal = [](const levels::Cell& cell) { return !cell.exits.empty(); };
    std::pair<std::size_t, int> largest;
    for (int file = 1; file <= levels::LevelCount(); ++file) {
        const std::vector<levels::Cell> cells = levels::LoadLevel(file).level.cells;
        if (mayHavePortals || std::ranges::none_of(cells, isPortal)) {
            // Pairs compare by cell count and then by file number, so of two files with 200 cells
            // the later one wins. The result is 0 if no file qualifies.
            largest = std::max(largest, {cells.size(), file});
        }
    }
    return largest.second;
}

/// Wins the level before the largest, goes on to the largest, and wins that.
struct Play {
    // Takes the level before the largest file's level to be file `largestFile - 1`, which is the
    // one solved first below. The largest file can therefore not be the first.
    explicit Play(int largestFile) : firstLevel(LevelOf(largestFile) - 1) {
        const SavedGame saved(firstLevel);
        Rehearsal game(saved.Config());
        game.AwaitBoard();
        game.Wait(SLACK);
        game.Solve(largestFile - 1);
        game.AwaitWidget("ButtonNextLevel");
        game.Wait(DIALOG_ENTRANCE + SLACK);

        // Spans the tap, the loading of the next board and half a second more, so that a real run
        // slightly behind the rehearsal still has its slow frames inside.
        levelChange.from = game.Time();
        game.TapWidget("ButtonNextLevel");
        game.AwaitBoard();
        game.Wait(SLACK);
        levelChange.to = game.Time();

        game.Solve(largestFile);
        // Only the middle of the flood is recorded, between the water marks 0.25 and 0.75. The
        // game's time moves forward only, so the marks must be awaited in this order.
        game.AwaitWater(0.25);
        plan.recorded.from = game.Time();
        game.AwaitWater(0.75);
        plan.recorded.to = game.Time();
        game.AwaitWidget("ButtonNextLevel");
        plan.quitTime = game.Time() + DIALOG_ENTRANCE;
        plan.taps = game.Taps();
    }

    int firstLevel;
    Period levelChange;
    Plan plan;
};

/// One measure of each frame that was drawn.
template <class Measure>
Samples OfDrawn(const std::vector<Frame>& frames, Measure measure) {
    Samples samples;
    for (const Frame& frame : frames) {
        // Idle turns of the loop would drag the median down. If no frame was drawn at all, asking
        // the samples for a median throws.
        if (frame.IsDrawn()) samples.Add(measure(frame));
    }
    return samples;
}

double Length(const Frame& frame) {
    return frame.seconds * MS;
}

// Of a 10 ms frame with 7 ms inside SDL's drawing calls, 3 ms are left.
double OwnWork(const Frame& frame) {
    return (frame.seconds - frame.deviceSeconds) * MS;
}

/// Percent of one core, in all the process's threads, from the first frame to the last.
double ProcessorLoad(const std::vector<Frame>& frames) {
    // Processor seconds over elapsed seconds: 0.08 s of work in 4 s is 2 %. Several busy threads
    // can pass 100. It needs at least two frames, or both differences are zero.
    return 100 * (frames.back().cpuAtStart - frames.front().cpuAtStart) /
           (frames.back().start - frames.front().start);
}

/// A board at rest: the frame that the probe keeps of it, and the period that is measured.
struct Rest {
    // With the board at time T, the kept frame falls at T + 0.5 s and the measured period runs
    // from T + 1 to T + 7 s, where the game quits.
    explicit Rest(int level) : saved(level) {
        Rehearsal game(saved.Config());
        game.AwaitBoard();
        plan.recorded.from = game.Time() + SLACK;
        // One frame long, as the floor paints only the first recorded frame as its standing
        // picture.
        plan.recorded.to = plan.recorded.from + FRAME_SECONDS;
        // Nothing is kept while it is measured, since keeping costs the game processor time.
        measured.from = game.Time() + 2 * SLACK;
        measured.to = measured.from + PORTAL_SECONDS;
        plan.quitTime = measured.to;
        spirals = game.Spirals();
        // Checked here because the figures later take the size of the first spiral.
        if (spirals.empty()) {
            throw std::runtime_error(fmt::format("level {} shows no spiral", level));
        }
    }

    SavedGame saved;
    Plan plan;
    Period measured;
    std::vector<engine::Rect> spirals;
};

Figures MeasurePortalBoard(int level, int rounds) {
    const Rest rest(level);
    Samples load, shown, floorLoad, floorShown;
    for (int round = 0; round < rounds; ++round) {
        const ProbedRun game = ProbedRun::OfGame(rest.saved.Folder(), rest.plan);
        const std::vector<Frame> frames = game.FramesIn(rest.measured);
        load.Add(ProcessorLoad(frames));
        shown.Add(std::ranges::count_if(frames, &Frame::IsDrawn));

        // The floor runs for the game's whole quit time, so the same period fits inside its run.
        // It is counted from the floor's first frame.
        const std::vector<Frame> floor = ProbedRun::OfFloor(game, rest.spirals, rest.plan.quitTime)
                                             .FramesSinceFirstIn(rest.measured);
        floorLoad.Add(ProcessorLoad(floor));
        floorShown.Add(std::ranges::count_if(floor, &Frame::IsDrawn));
    }

    const std::string name = fmt::format("level {} at rest", level);
    const double floor = floorLoad.Median();
    const engine::Vec2 size = rest.spirals.front().Size();
    // The first two figures test the same ratio, once in percent and once as a factor: a load of 6
    // % against a floor of 5 % is under the goal of 7.5 % and gives 1.2. The third is a least
    // value, which keeps a game from looking cheap by showing fewer frames.
    return {{name + ": processor", "%", load.Median(), 1.5 * floor,
             fmt::format("1.5 x the floor's {:.2f}, turning {} spirals of {:.0f} x {:.0f} px",
                         floor, rest.spirals.size(), size.x, size.y)},
            {name + ": x the floor", "x", load.Median() / floor, 1.5, "of all threads' time"},
            {name + ": frames shown", "", shown.Median(), floorShown.Median() - 1,
             fmt::format("at least the floor's {:.0f}, less one", floorShown.Median()), true}};
}

}  // namespace

Figures MeasureStart(int rounds) {
    const SavedGame saved(LevelOf(LargestFile()));
    // These two bring the programs, their libraries and their shaders into the system's caches.
    ProbedRun::OfGame(saved.Folder());
    ProbedRun::OfFloor();

    Samples firstFrame, firstBoard, floorFrame;
    // Three rounds make 15 starts. Game and floor take turns, so that a slow spell of the machine
    // falls on both.
    for (int start = 0; start < rounds * STARTS_A_ROUND; ++start) {
        const ProbedRun game = ProbedRun::OfGame(saved.Folder());
        firstFrame.Add(game.SecondsToFirstFrame() * MS);
        firstBoard.Add(game.SecondsToFirstBoard() * MS);
        floorFrame.Add(ProbedRun::OfFloor().SecondsToFirstFrame() * MS);
    }

    const double floor = floorFrame.Median();
    // Twenty frames are 333.3 ms, so a floor of 200 ms allows 533.3 ms until the board.
    return {{"start to the first frame", "ms", firstFrame.Median(), 1.5 * floor,
             fmt::format("1.5 x the floor's {:.1f}", floor)},
            {"start to the first board", "ms", firstBoard.Median(), floor + 20 * FRAME_SECONDS * MS,
             fmt::format("the floor's {:.1f} + 20 frames", floor)}};
}

Figures MeasurePlay(int rounds) {
    // Rehearsed once, and the same taps are replayed in every round.
    const Play play(LargestFile());
    Samples flood, ownWork, quads, worstOfChange, drawn, memory, floorFlood, floorMemory;
    for (int round = 0; round < rounds; ++round) {
        // A fresh save for each round, because playing moves the saved level on.
        const SavedGame saved(play.firstLevel);
        const ProbedRun game = ProbedRun::OfGame(saved.Folder(), play.plan);
        // Two wins must have moved the save two levels, from 29 to 31 for instance. Otherwise the
        // taps missed their moments and the recorded periods show something else.
        if (saved.Level() != play.firstLevel + 2) {
            throw std::runtime_error("the game did not win as rehearsed; is the machine busy?");
        }
        const std::vector<Frame> midFlood = game.FramesIn(play.plan.recorded);
        // The median within a round is taken first, and the figure is then the median of those
        // over the rounds.
        flood.Add(OfDrawn(midFlood, Length).Median());
        ownWork.Add(OfDrawn(midFlood, OwnWork).Median());
        quads.Add(OfDrawn(midFlood, [](const Frame& frame) { return frame.quads; }).Median());
        // Compares all frames of the change, drawn or not, since loading may stall one that shows
        // nothing.
        worstOfChange.Add(
            Length(std::ranges::max(game.FramesIn(play.levelChange), {}, &Frame::seconds)));
        drawn.Add(OfDrawn(game.Frames(), Length).Median());
        memory.Add(game.PeakResidentMebibytes());

        // Replays the frames that this very run recorded, so both draw the same quads.
        const ProbedRun floor = ProbedRun::OfFloor(game);
        floorFlood.Add(OfDrawn(floor.Frames(), Length).Median());
        floorMemory.Add(floor.PeakResidentMebibytes());
    }

    const double floor = floorFlood.Median();
    // With a floor of 4 ms, the whole frame may take 6 ms and the game's own part of it 0.2 ms.
    // The level change is held against the game's own median frame instead of the floor's.
    return {{"a frame in mid-flood", "ms", flood.Median(), 1.5 * floor,
             fmt::format("1.5 x the floor's {:.2f}, for {:.0f} quads", floor, quads.Median())},
            {"that frame's own work", "ms", ownWork.Median(), 0.05 * floor,
             fmt::format("5 % of the floor's {:.2f}", floor)},
            {"worst frame of a level change", "ms", worstOfChange.Median(), 3 * drawn.Median(),
             fmt::format("3 x the median drawn frame's {:.2f}", drawn.Median())},
            {"peak resident memory", "MiB", memory.Median(), floorMemory.Median() + 30,
             fmt::format("the floor's {:.1f} + 30", floorMemory.Median())}};
}

Figures MeasureStillBoard(int rounds) {
    // Boards with portals are left out, as their spirals turn even at rest and need new frames.
    const SavedGame saved(LevelOf(LargestFile(false)));
    Period still;
    {
        // The inner scope ends the rehearsal before the real runs begin, so that it takes no
        // processor time from them.
        Rehearsal game(saved.Config());
        game.AwaitBoard();
        still.from = game.Time() + 2 * SLACK;
        still.to = still.from + STILL_SECONDS;
    }

    Samples drawn, load;
    for (int round = 0; round < rounds; ++round) {
        // The frames are returned by value, so they outlive the temporary run and its folder.
        const std::vector<Frame> frames =
            ProbedRun::OfGame(saved.Folder(), {.quitTime = still.to}).FramesIn(still);
        drawn.Add(std::ranges::count_if(frames, &Frame::IsDrawn));
        load.Add(ProcessorLoad(frames));
    }
    // The maximum, not the median, so that a single drawn frame in any round misses the goal of 0.
    return {{"a still board: frames drawn", "", drawn.Max(), 0, "none in any round"},
            {"a still board: processor", "%", load.Median(), 2, "of one core"}};
}

Figures MeasurePortalBoards(int rounds) {
    Figures figures;
    for (const int level : PORTAL_LEVELS) {
        std::ranges::move(MeasurePortalBoard(level, rounds), std::back_inserter(figures));
    }
    return figures;
}

}  // namespace bench
