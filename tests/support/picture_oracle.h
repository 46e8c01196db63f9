#pragma once

#include <optional>
#include <string>

#include "platform/video/bitmap.h"

namespace support {

/// How two pictures of one size differ: how many pixels, and where the first one is.
std::string Difference(const platform::Bitmap& composed, const platform::Bitmap& whole);

/// Holds each frame that the display drew to a walk of the whole scene, from both ends: the
/// queue's list and what was last sent to the window must each be what the walk draws, and the
/// painter's picture must be that frame painted whole into a fresh picture, or into the window
/// again if it went there, and what a second painter that keeps nothing of the frames before
/// paints of the list, but where quads move, and to within a step of rounding where texels don't
/// fall on pixels one to one. A frame in which the atlas was emptied can't be
/// painted twice from its own vertices, and is held to the second painter alone. The queue's whole
/// draw is itself held to a walk written here, which puts the cameras and drawables in order by
/// the documented rule and goes through each canvas's tree and the groups above it, all without
/// the queue's or the canvas's help.
///
/// It needs a display with a window, and may watch one engine after another.
class PictureOracle {
public:
    /// Has the running engine's display keep what it sends to the window from now on: called for
    /// each engine, before its first frame.
    static void Watch();

    /// What is wrong with the frame just drawn, or nothing.
    std::optional<std::string> Check();

    /// The frames checked, and of them those whose pictures were compared, those of them that went
    /// into the window, those that emptied the atlas and so were not painted twice from their
    /// vertices, those of them in which the second painter emptied its own too, and those in which
    /// it found quads moving.
    int checked = 0;
    int compared = 0;
    int inWindow = 0;
    int emptied = 0;
    int bothEmptied = 0;
    int moving = 0;
};

}  // namespace support
