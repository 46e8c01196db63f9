#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_item.h"

namespace engine {

/// Fades its object and all below it as one.
class CanvasGroup : public Component, public CanvasItem {
public:
    /// Has no bearing on touches: a group that has faded away still catches them.
    float alpha = 1;
    /// When off, touches pass through everything in the group.
    bool blocksTouches = true;

protected:
    void Restyle(Look& look) const override { look.tint.a *= Clamp01(alpha); }
    bool LetsTouchesThrough() const override { return !blocksTouches; }
};

}  // namespace engine
