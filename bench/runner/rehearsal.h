#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "playtest/driver/driver.h"
#include "probe/records.h"

namespace bench {

/// Plays through the driver, to learn when and where the probe must tap the real program. Its
/// times count from the first frame with a board.
class Rehearsal {
public:
    /// Runs until that frame.
    explicit Rehearsal(const engine::RuntimeConfig& config);

    double Time() const { return _frames * FRAME_SECONDS; }
    const std::vector<Tap>& Taps() const { return _taps; }
    /// What each spiral on the screen covers, in pixels from the bottom left corner, as it stands
    /// unturned.
    std::vector<engine::Rect> Spirals() const;

    void Wait(double seconds);
    /// Until a new board stands uncovered, with the camera fitted to it.
    void AwaitBoard();
    /// Until water is in this share of the cells.
    void AwaitWater(double share);
    void AwaitWidget(std::string_view name);

    void TapWidget(std::string_view name);
    /// Makes the solver's moves without waiting for the water, so that they feed one great flood.
    void Solve(int file);

private:
    /// Throws after a minute.
    void WaitUntil(const std::function<bool(const playtest::State&)>& condition);
    void TapAt(engine::Vec2 at);

    playtest::Driver _game;
    int _frames = 0;
    std::vector<Tap> _taps;
};

}  // namespace bench
