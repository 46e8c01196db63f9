#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_item.h"

namespace support {

/// The object's enabled canvas items, in the order of its components: what a canvas sees of it,
/// found here without the canvas's help, as the oracles of the picture and the pointer need it.
inline std::vector<engine::CanvasItem*> EnabledItemsOf(const engine::SceneObject& object) {
    std::vector<engine::CanvasItem*> items;
    for (const auto& component : object.Components()) {
        auto* item = dynamic_cast<engine::CanvasItem*>(component.get());
        if (item && component->IsEnabled()) items.push_back(item);
    }
    return items;
}

}  // namespace support
