/*
 * Turns gestures into finger events on the driver, and runs each frame through Wait so that the
 * count and the callback miss none.
 */
#include "playtest/trials/hands.h"

#include <array>
#include <utility>

namespace playtest {

Hands::Hands(Driver& game, std::function<void()> afterFrame)
    : _game(game), _afterFrame(std::move(afterFrame)) {}

void Hands::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        _game.RunFrames();
        ++_frames;
        if (_afterFrame) _afterFrame();
    }
}

void Hands::Tap(engine::Vec2 at, int frames) {
    Slide(std::array{Stroke{at, at}}, frames);
}

// Fingers are numbered from 0 in the order of the strokes, so up to 9 of them stay clear of a
// resting thumb.
void Hands::Slide(std::span<const Stroke> strokes, int frames) {
    const int fingers = static_cast<int>(strokes.size());
    for (int finger = 0; finger < fingers; ++finger) {
        _game.Down(finger, strokes[finger].from);
    }
    for (int frame = 0; frame < frames; ++frame) {
        for (int finger = 0; finger < fingers && frame > 0; ++finger) {
            const auto [from, to] = strokes[finger];
            // Frame 0 is skipped, so a single frame never divides by zero here. With 5 frames the
            // shares are 1/4, 2/4, 3/4 and 1.
            const float share = static_cast<float>(frame) / static_cast<float>(frames - 1);
            if (from != to) _game.Move(finger, from + (to - from) * share);
        }
        Wait(1);
    }
    for (int finger = 0; finger < fingers; ++finger) {
        _game.Up(finger);
    }
    Wait(1);
}

void Hands::RestThumb(engine::Vec2 at) {
    if (!std::exchange(_isThumbDown, true)) _game.Down(THUMB, at);
}

void Hands::LiftThumb() {
    if (std::exchange(_isThumbDown, false)) _game.Up(THUMB);
}

}  // namespace playtest
