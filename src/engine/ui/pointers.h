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
class Pointers : public Service<Pointers> {
public:
    /// Every object that catches a touch at the point as things stand, the front one first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screen) const;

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
    struct Finger {
        int id = 0;
        Vec2 position{};
        bool beganOverInterface = false;
        bool isOverInterface = false;
        /// The targets on the object that it came down on.
        std::vector<Ref<PointerTarget>> targets;
    };

    static void Press(PointerTarget& target, const Touch& touch);
    void Follow(PointerTarget& target, const Touch& touch) const;

    std::vector<Ref<Canvas>> _canvases;  ///< The oldest first.
    std::vector<Finger> _fingers;        ///< One for each of the frame's touches, in their order.
};

}  // namespace engine
