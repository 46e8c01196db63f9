#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// Base of every component that shows something: a sprite, a particle system, a whole canvas. It
/// is asked to draw once a frame while it is active and enabled.
///
/// Within a stage the order is by `sortingOrder`, then the greater z first, then the older first.
class Drawable : public Component {
public:
    enum class Stage {
        /// Drawn by each camera whose culling mask has the object's layer.
        World,
        /// Drawn by `FrontCamera` over its world, and under the cameras stacked on it.
        CameraFront,
        /// Drawn over all cameras.
        Overlay,
        /// Left to something else, such as the canvas that it is in.
        None,
    };

    int sortingOrder = 0;

protected:
    /// A class that overrides this must call it.
    void OnEnable() override;

    virtual Stage DrawStage() const { return Stage::World; }
    virtual const Camera* FrontCamera() const { return nullptr; }

    /// Appends to the list, and changes nothing in the scene. `worldToScreen` is the drawing
    /// camera's; for an overlay it is the identity.
    virtual void Draw(DrawList& list, const Transform& worldToScreen) = 0;

private:
    friend class DrawQueue;

    static inline std::uint64_t _births = 0;

    std::uint64_t _birth = _births++;
    bool _queued = false;
};

}  // namespace engine
