#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"

namespace engine {

class Camera;
class CanvasItem;
struct Look;

/// The root of a piece of interface: a rectangle that covers the screen. It draws the objects
/// below it in scene order, but for those under a canvas of their own, starting from the look of
/// the groups above it, in whatever canvas they stand.
///
/// A touch goes to the frontmost of the things that catch touches at its point, in the order in
/// which a whole draw paints them: camera by camera in order of depth, stacked cameras after their
/// base, and within a camera by the drawables' own rank. What catches touches without drawing (a
/// faded group, a transparent graphic) counts as drawn at its place; what a later camera's clear
/// covers, and a canvas whose camera draws no pass, is not shown and catches nothing.
///
/// In every canvas, with a camera or without, a world position is a screen pixel, and a local unit
/// is a pixel of the reference size, scaled to fit the screen. It is fitted whenever it is enabled,
/// so its parents should not move or scale meanwhile.
class Canvas : public Drawable {
    friend Canvas* MarkCanvasOf(const SceneObject& object);
    friend void MarkCanvasesOfTree(SceneObject& object);
    friend class CanvasItem;

public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    /// Screen pixels for each local unit.
    static float ScaleFactor();

    /// When off, the raycast passes it by. Read at each touch.
    bool catchesTouches = true;

    /// With none, the canvas is an overlay, drawn over all cameras. With one, it is drawn over that
    /// camera's world and under the cameras stacked on it.
    Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera* camera);
    bool IsOverlay() const { return !_camera; }

    /// Appends the objects that catch a touch at the point, back to front, as if it were shown and
    /// caught touches: whether it does is the pointer's to know.
    void CollectHits(Vec2 screen, std::vector<Ref<SceneObject>>& hits) const;

protected:
    void OnAttach() override;
    void OnParentChanged() override;
    void OnEnable() override;

    bool IsMoving() const override { return _isMoving; }
    Stage DrawStage() const override;
    const Camera* FrontCamera() const override;
    void Draw(DrawList& list, const Transform& worldToScreen) override;

private:
    /// What a walk of the tree learnt of a type of component.
    struct KnownType {
        const std::type_info* type = nullptr;
        bool isItem = false;
        bool isCanvas = false;
    };

    void CoverScreen();
    /// Draws the object and all below it, unless it is not the root and has a canvas of its own.
    /// The object's items are kept at the end of `_items` meanwhile. Gives whether any of what it
    /// drew moves with time alone.
    bool DrawTree(const SceneObject& object, bool isRoot, Look look, DrawList& list);
    /// A cast costs more than all else that the walk does with a component, and whether one is an
    /// item or a canvas depends on its type alone, so that is learnt once for each type: only an
    /// item is still cast in each walk, to reach it. A copy, since learning another type may move
    /// those known.
    KnownType TypeOf(const Component& component);

    Ref<Camera> _camera;
    /// Room for the items that a walk of the tree has in hand, kept from one frame to the next.
    std::vector<CanvasItem*> _items;
    /// Few types of component meet in a canvas, so a list is searched fastest.
    std::vector<KnownType> _knownTypes;
    /// Whether something that it drew last changes with time alone.
    bool _isMoving = false;
};

/// How opaque an interface object is drawn: its own image's or label's alpha, under every group
/// and button above it in its canvas and every group above that. 0 if it is in no canvas, or in
/// one that is switched off.
float EffectiveOpacity(const SceneObject& object);

}  // namespace engine
