#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Canvas;
class DrawList;
class SceneObject;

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
    /// Whether what it drew last changes with time alone, so that its canvas draws again in each
    /// frame while it shows.
    virtual bool Moves() const { return false; }

protected:
    ~CanvasItem() = default;

    /// Marks the canvas that `owner`, the item's object, is in, and the one that last drew the item
    /// or that it last marked, if it has left that one since: that canvas would go on drawing the
    /// item until it heard of it.
    void MarkItsCanvas(const SceneObject& owner);
    /// Whether it was in a canvas when it was last drawn or marked.
    bool WasInCanvas() const { return static_cast<bool>(_canvas); }

private:
    friend class Canvas;

    /// The canvas that last drew it or that it last marked, whichever came later.
    Ref<Canvas> _canvas;
};

/// What the object shows in its canvas has changed, so that canvas is drawn again in the next
/// frame. Whatever changes how an item looks, where it is, whether it shows or where it lies in the
/// order calls this. Gives the canvas, or null if there is none.
Canvas* MarkCanvasOf(const SceneObject& object);
/// The same for what reaches past the canvases below the object, as a group does: marks its
/// canvas and every canvas below it.
void MarkCanvasesOfTree(SceneObject& object);

}  // namespace engine
