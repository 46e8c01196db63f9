#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scene/component.h"

namespace engine {

/// A view of the world that fills the screen, centred on its object and looking along +z. It has
/// no clipping planes: z only orders what it draws.
class Camera : public Component {
public:
    /// The first camera with `isMain` that is active and enabled, or null. Cheap.
    static Camera* Main();

    static constexpr std::uint32_t MaskOf(int layer) { return std::uint32_t{1} << (layer & 31); }

    // Its fields are read afresh in each frame, which redraws all it shows when one of them
    // changed: they need no setters.
    bool isMain = false;
    /// For code that must know. The picture is drawn without perspective either way.
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Cameras draw in rising order of depth.
    float depth = 0;
    std::uint32_t cullingMask = ~std::uint32_t{0};

    /// Whether it first covers the screen with its background. A stacked camera never does.
    bool clears = true;
    Color background = Color::Rgb(0x000000);
    /// Makes the background a gradient from the bottom of the screen to its top.
    std::optional<Color> backgroundTop;

    /// An overlay camera draws only as a member of another's stack.
    bool isOverlay = false;
    /// Drawn over this camera's picture, in order.
    std::vector<Ref<Camera>> overlayStack;

    bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }

    /// The view's width over its height: the screen's, until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    /// Takes the other's projection, world position and rotation, and nothing else.
    void CopyViewFrom(const Camera& other);

    Transform WorldToScreenTransform() const;
    /// Screen pixels, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 world) const;
    /// The point of the world's plane under a screen pixel.
    Vec2 ScreenToWorld(Vec2 screen) const;

protected:
    void OnAttach() override;

private:
    std::optional<float> _aspect;
};

}  // namespace engine
