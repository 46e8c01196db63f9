#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

struct CellState {
    int x = 0;
    int y = 0;
    bool filled = false;
};

struct WallState {
    std::string name;
    bool breakable = false;
    bool broken = false;
    engine::Vec2 at{};
};

struct WidgetState {
    std::string name;
    engine::Rect rect;
    engine::Vec2 at{};  ///< The pivot.
    std::optional<std::string> text;
    std::optional<bool> enabled;
    std::optional<bool> on;
    std::optional<float> value;
};

/// What there is to see of the game at one moment. A value whose owner is not in the scene is
/// empty. Positions are screen pixels.
struct State {
    std::int64_t frame = 0;
    std::string scene;
    std::optional<int> level;
    std::optional<int> movesLeft;
    std::optional<float> timeLeft;
    std::optional<int> coins;
    std::optional<bool> gameOver;
    std::optional<std::string> endState;
    std::optional<bool> spreading;
    std::optional<bool> blocked;
    std::optional<float> cameraSize;
    bool cameraFitted = false;
    std::vector<CellState> cells;
    std::vector<WallState> walls;
    std::vector<WidgetState> widgets;

    /// Reads the running game, and changes nothing in it.
    static State Observe();

    /// A new play's board stands uncovered and unblocked, with the camera fitted to it.
    bool IsBoardReady() const;
    bool Shows(std::string_view widget) const;
    /// These throw `std::out_of_range` when there is no such thing.
    WidgetState Widget(std::string_view name) const;
    WallState Wall(std::string_view name) const;
    bool IsFilled(int x, int y) const;

    int FilledCount() const;
    int BrokenCount() const;
};

}  // namespace playtest
