/*
 * Reports queue up between frames, and `BeginFrame` replays them in order against the touches.
 * What `Apply` turns down goes back on the queue for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::Press(int fingerId, Vec2 position) {
    _reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
    _reports.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Lift(int fingerId) {
    _reports.push_back({fingerId, TouchPhase::Ended});
}

void Input::Cancel(int fingerId) {
    _reports.push_back({fingerId, TouchPhase::Cancelled});
}

void Input::BeginFrame() {
    _text = std::exchange(_pendingText, {});

    // Must come before the loop below, which would turn an ended touch into a stationary one that
    // never leaves.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    for (const Report& report : std::exchange(_reports, {})) {
        // Once one report of a finger waits, its later ones wait too, so a lift cannot overtake
        // the press before it.
        const bool queuedBehindAnother =
            std::ranges::find(_reports, report.fingerId, &Report::fingerId) != _reports.end();
        if (queuedBehindAnother || !Apply(report)) _reports.push_back(report);
    }
}

bool Input::Apply(const Report& report) {
    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (report.phase == TouchPhase::Began) {
            _touches.push_back({report.fingerId, TouchPhase::Began, report.position});
        }
        return true;
    }
    // A tap within one frame shows Began now; its lift waits for the next.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    if (report.phase == TouchPhase::Moved) {
        if (report.position != touch->position) touch->phase = TouchPhase::Moved;
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    } else if (report.phase != TouchPhase::Began) {
        // After a move in this frame, the end waits, so that `Moved` and its delta are seen first.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
    }
    return true;
}

}  // namespace engine
