#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "probe/records.h"
#include "support/temporary_folder.h"

namespace bench {

/// What the probe does to the game. The default ends it at its first frame with a board.
struct Plan {
    std::vector<Tap> taps;
    Period recorded;
    double quitTime = 0;
};

/// One whole run of a program under the probe. It throws if the program fails or hangs.
class ProbedRun {
public:
    static ProbedRun OfGame(const std::filesystem::path& dataFolder, const Plan& plan = {});
    /// One empty frame.
    static ProbedRun OfFloor();
    /// The frames that were recorded in a run of the game.
    static ProbedRun OfFloor(const ProbedRun& game);
    /// The first frame that was recorded in a run of the game, kept as one picture, with these
    /// spirals turning on it, for so many seconds.
    static ProbedRun OfFloor(const ProbedRun& game, const std::vector<engine::Rect>& spirals,
                             double seconds);

    const std::vector<Frame>& Frames() const { return _frames; }
    /// Those that began in a period of the plan.
    std::vector<Frame> FramesIn(Period period) const;
    /// Those that began in a period counted from the first frame, for a program with no board.
    std::vector<Frame> FramesSinceFirstIn(Period period) const;

    /// From the start of the process until that frame is on the screen.
    double SecondsToFirstFrame() const;
    double SecondsToFirstBoard() const;
    double PeakResidentMebibytes() const;

private:
    ProbedRun(const std::vector<std::string>& command, const Plan& plan);

    void WriteScript(const Plan& plan) const;
    const Frame& FirstWithBoard() const;
    std::vector<Frame> FramesIn(Period period, double origin) const;

    support::TemporaryFolder _folder;
    double _launchedAt = 0;
    std::vector<Frame> _frames;
};

}  // namespace bench
