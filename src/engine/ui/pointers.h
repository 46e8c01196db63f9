#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Canvas;
class PointerTarget;
class SceneObject;
struct Touch;

/// Finds what of the interface is under each finger, and tells it what the finger does.
///
/// A touch goes to the frontmost of the things that catch touches at its point, in the order in
/// which a whole draw paints them: camera by camera in order of depth, stacked cameras after their
/// base, overlays last, and within each by the canvases' own rank. What a later camera's clear
/// covers, and a canvas whose camera draws no pass, is not shown and catches nothing.
class Pointers : public Service<Pointers> {
public:
    /// Every object that catches a touch at the point as things stand, the front one first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screen) const { return Cast(screen).hits; }

    /// Whether anything catches a touch at the point. Under a finger, what was there when the frame
    /// began counts too: a tap that hides a panel must not also reach the world behind it.
    bool IsOverInterface(Vec2 screen) const;
    /// Whether the finger came down on the interface, wherever it has gone since and whatever has
    /// become of the element. False once the frame of its release is over.
    bool BeganOverInterface(int fingerId) const;

    void Add(Canvas& canvas);

    /// Notes what is under each finger, before any of the frame's code can change it.
    void BeginFrame();
    void SendEvents();

private:
    struct Reach {
        std::vector<Ref<SceneObject>> hits;  ///< The front one first.
        /// The canvases shown after the last clear, each once.
        std::vector<const Canvas*> shown;
    };

    struct Finger {
        int id = 0;
        Vec2 position{};
        bool beganOverInterface = false;
        bool isOverInterface = false;
        /// The targets on the object that it came down on.
        std::vector<Ref<PointerTarget>> targets;
    };

    /// Walks the shown canvases afresh, front to back.
    Reach Cast(Vec2 screen) const;
    /// The canvases that a whole draw paints after the last clear, back to front.
    std::vector<const Canvas*> ShownCanvases() const;
    /// Those of the front hit, or else of the nearest object above it that has any and could catch
    /// a touch itself.
    static std::vector<Ref<PointerTarget>> TargetsOf(const Reach& reach);

    static void Press(PointerTarget& target, const Touch& touch);
    void Follow(PointerTarget& target, const Touch& touch) const;

    std::vector<Ref<Canvas>> _canvases;  ///< The oldest first.
    std::vector<Finger> _fingers;        ///< One for each of the frame's touches, in their order.
};

}  // namespace engine
