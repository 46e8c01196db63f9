#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas_item.h"

namespace engine {

/// Base of the components that fill their object's rectangle. It adds one if there is none.
class Widget : public Component, public CanvasItem {
public:
    AnchoredRect& Area() const { return *_area; }

protected:
    /// A class that overrides these must call them.
    void OnAttach() override;
    void OnEnable() override { MarkItsCanvas(Owner()); }
    void OnDisable() override { MarkItsCanvas(Owner()); }

    void OnPlacementChanged() override { MarkItsCanvas(Owner()); }

    /// Sets a field that shows, and marks the canvas if it changed.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkItsCanvas(Owner());
    }

private:
    AnchoredRect* _area = nullptr;  ///< On the same object, so it lives as long as this.
};

}  // namespace engine
