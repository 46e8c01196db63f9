#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

/// Base of what answers to a finger. It catches the touches in its rectangle, and gets those that
/// its children catch and do not answer, wherever they lie, as long as it could catch a touch
/// itself: its canvas shown and catching touches, and no group above it letting them through. It
/// follows one finger at a time, from its press to its release; a press is dropped, with no
/// further call, when the target is switched off.
///
/// A touch goes to the frontmost of the things that catch touches at its point, in the order in
/// which a whole draw paints them: camera by camera in order of depth, stacked cameras after their
/// base, and within a camera by the drawables' own rank. What a later camera's clear covers, and a
/// canvas whose camera draws no pass, is not shown and catches nothing.
class PointerTarget : public Widget {
public:
    /// A finger that came down on it is down, and still on it.
    bool IsPressed() const { return _finger && _fingerIsOnIt; }

protected:
    /// A class that overrides this must call it.
    void OnDisable() override {
        DropPress();
        Widget::OnDisable();
    }
    bool CatchesTouchAt(Vec2 screen) const override { return Area().ContainsScreenPoint(screen); }

    virtual bool AcceptsPress() const { return true; }
    virtual void OnPress() {}
    /// The finger is no longer on it. It may come back.
    virtual void OnExit() {}
    /// `clicked` when the finger was lifted on it.
    virtual void OnRelease(bool /*clicked*/) {}

    void DropPress();

private:
    friend class Pointers;

    /// Marks the canvas when that changes whether it shows as pressed.
    void Hold(std::optional<int> finger, bool isOnIt);

    std::optional<int> _finger;
    bool _fingerIsOnIt = false;
};

}  // namespace engine
