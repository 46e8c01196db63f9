#pragma once

#include <functional>
#include <span>

#include "playtest/driver/driver.h"

namespace playtest {

/// Gestures on a running game. Each takes its frames, and ends with its fingers lifted.
class Hands {
public:
    /// One finger's way across the screen.
    struct Stroke {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    /// `afterFrame` is called after every frame that these hands run.
    explicit Hands(Driver& game, std::function<void()> afterFrame = nullptr);

    void Wait(int frames);
    /// With 0 frames the finger comes and goes between two of them.
    void Tap(engine::Vec2 at, int frames = 1);
    /// A finger for each stroke, all at once: a drag, a pinch, or two buttons together.
    void Slide(std::span<const Stroke> strokes, int frames);

    /// Puts one more finger down, to stay through other gestures, or lifts it.
    void RestThumb(engine::Vec2 at);
    void LiftThumb();

    int Frames() const { return _frames; }

private:
    static constexpr int THUMB = 9;

    Driver& _game;
    std::function<void()> _afterFrame;
    int _frames = 0;
    bool _isThumbDown = false;
};

}  // namespace playtest
