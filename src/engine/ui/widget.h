#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas_item.h"

namespace engine {

/// Base of the components that fill their object's rectangle. It adds one if there is none.
class Widget : public Component, public CanvasItem {
public:
    AnchoredRect& Area() const { return *_area; }

protected:
    /// A class that overrides this must call it.
    void OnAttach() override;

private:
    AnchoredRect* _area = nullptr;  ///< On the same object, so it lives as long as this.
};

}  // namespace engine
