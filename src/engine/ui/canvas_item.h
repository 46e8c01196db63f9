#pragma once

#include "engine/core/color.h"
#include "engine/core/transform.h"

namespace engine {

class DrawList;

/// What an object passes down to all that is drawn on it and below it. It is applied only while
/// drawing, so it never fights with a tween of a scale or a colour.
struct Look {
    Color tint;
    Transform warp;  ///< From the screen to the screen.
};

/// The side of a component that the canvas above it sees, while it is active and enabled.
class CanvasItem {
public:
    virtual void Restyle(Look& /*look*/) const {}
    virtual void DrawInCanvas(DrawList& /*list*/, const Look& /*look*/) {}
    virtual bool CatchesTouchAt(Vec2 /*screen*/) const { return false; }
    /// True to hide its object and all below it from the raycast.
    virtual bool LetsTouchesThrough() const { return false; }

protected:
    ~CanvasItem() = default;
};

}  // namespace engine
