#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_item.h"

namespace engine {

/// Fades its object and all below it as one.
class CanvasGroup : public Component, public CanvasItem {
public:
    /// Has no bearing on touches: a group that has faded away still catches them.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        if (alpha == _alpha) return;
        _alpha = alpha;
        MarkCanvasOf(Owner());
    }
    /// When off, touches pass through everything in the group.
    bool blocksTouches = true;

protected:
    void OnEnable() override { MarkCanvasOf(Owner()); }
    void OnDisable() override { MarkCanvasOf(Owner()); }
    void Restyle(Look& look) const override { look.tint.a *= Clamp01(_alpha); }
    bool LetsTouchesThrough() const override { return !blocksTouches; }

private:
    float _alpha = 1;
};

}  // namespace engine
