#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_item.h"

namespace engine {

/// Fades its object and all below it as one, and may let touches through all of it. It governs
/// everything below it, nested canvases included: their drawing starts from its alpha, and a
/// change of it marks each of them.
///
/// A touch goes to the frontmost of the things that catch touches at its point, in the order of
/// a whole draw; what catches touches without drawing, as under a group that has faded away,
/// counts as drawn at its place.
class CanvasGroup : public Component, public CanvasItem {
public:
    /// Has no bearing on touches: a group that has faded away still catches them.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        if (alpha == _alpha) return;
        _alpha = alpha;
        MarkCanvasesOfTree(Owner());
    }
    /// When off, touches pass through everything in the group, nested canvases included. Read at
    /// each touch.
    bool blocksTouches = true;

protected:
    void OnEnable() override { MarkCanvasesOfTree(Owner()); }
    void OnDisable() override { MarkCanvasesOfTree(Owner()); }
    void Restyle(Look& look) const override { look.tint.a *= Clamp01(_alpha); }
    bool LetsTouchesThrough() const override { return !blocksTouches; }

private:
    float _alpha = 1;
};

}  // namespace engine
