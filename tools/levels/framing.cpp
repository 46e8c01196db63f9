#include "levels/framing.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

// In interface units. The 3:4 screen is the tightest: no taller than 9:16, it draws cells larger.
constexpr double SCREEN_WIDTH = 1440;
constexpr double SCREEN_HEIGHT = 1920;
constexpr double DISPLAY_HEIGHT = 420;
constexpr double BUTTONS_HEIGHT = 210;
constexpr double GAP = 15;

// In cells.
constexpr double CAMERA_PADDING = 0.5;
constexpr double OUTLINE = 0.15;

/// The side of a cell, in interface units, once the camera has been fitted to `frame`.
double CellSize(const Frame& frame) {
    return std::min(SCREEN_WIDTH / (frame.width + 2 * CAMERA_PADDING),
                    SCREEN_HEIGHT / (frame.height + 2 * CAMERA_PADDING));
}

}  // namespace

Frame FitFrame(int columns, int rows) {
    constexpr double ROOM = SCREEN_HEIGHT - DISPLAY_HEIGHT - BUTTONS_HEIGHT - 2 * GAP;

    // Empty rows make the camera stand back.
    Frame frame{.width = columns, .height = rows};
    while ((rows + 2 * OUTLINE) * CellSize(frame) > ROOM) {
        ++frame.height;
    }
    return CentredFrame(frame.width, frame.height, columns, rows);
}

Frame CentredFrame(int width, int height, int columns, int rows) {
    Frame frame{.width = width, .height = height};
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    // The board's centre, from the grid's. The display stands taller than the buttons.
    const double lift = (DISPLAY_HEIGHT - BUTTONS_HEIGHT) / 2 / CellSize(frame);
    frame.cameraX = rounded((columns - width) / 2.0);
    frame.cameraY = rounded((rows - height) / 2.0 + lift);
    return frame;
}

}  // namespace levels
