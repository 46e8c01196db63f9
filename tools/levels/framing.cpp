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

    const double boardCentre = (rows - frame.height) / 2.0;
    const double lift = (DISPLAY_HEIGHT - BUTTONS_HEIGHT) / 2 / CellSize(frame);
    frame.cameraY = std::round((boardCentre + lift) * 100) / 100;
    return frame;
}

}  // namespace levels
