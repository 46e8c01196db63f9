#include "support/pointer_oracle.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_item.h"
#include "engine/ui/pointer_target.h"
#include "support/canvas_items.h"

namespace support {
namespace {

using engine::Canvas;
using engine::CanvasItem;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

bool LetsThrough(const SceneObject& object) {
    return std::ranges::any_of(EnabledItemsOf(object),
                               [](const CanvasItem* item) { return item->LetsTouchesThrough(); });
}

/// Whether the object or one above it, across every canvas, lets touches through.
bool IsUnderOpenGroup(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (LetsThrough(*each)) return true;
    }
    return false;
}

/// The canvases that a whole draw paints after the last clear, back to front, each once where it
/// shows frontmost.
std::vector<const Canvas*> ShownCanvases() {
    std::vector<const Canvas*> shown;
    engine::DrawQueue::Get().VisitWhole(
        [&shown](const engine::Camera& /*camera*/) { shown.clear(); },
        [&shown](engine::Drawable& drawable, const engine::Camera* /*camera*/) {
            const auto* canvas = dynamic_cast<const Canvas*>(&drawable);
            if (!canvas) return;
            std::erase(shown, canvas);
            shown.push_back(canvas);
        });
    return shown;
}

/// Appends what catches a touch at the point in the object's part of its canvas, in the order of
/// drawing: the object, then its children in scene order, but for those with a canvas of their own.
void Collect(SceneObject& object, Vec2 screen, std::vector<Ref<SceneObject>>& backToFront) {
    const std::vector<CanvasItem*> items = EnabledItemsOf(object);
    if (std::ranges::any_of(items,
                            [](const CanvasItem* item) { return item->LetsTouchesThrough(); }))
        return;
    if (std::ranges::any_of(
            items, [screen](const CanvasItem* item) { return item->CatchesTouchAt(screen); })) {
        backToFront.emplace_back(object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy() && !child.Get<Canvas>())
            Collect(child, screen, backToFront);
    }
}

std::vector<Ref<SceneObject>> HitsAmong(const std::vector<const Canvas*>& shown, Vec2 screen) {
    std::vector<Ref<SceneObject>> hits;
    for (const Canvas* canvas : shown) {
        SceneObject& root = canvas->Owner();
        if (canvas->catchesTouches && !IsUnderOpenGroup(root)) Collect(root, screen, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace

std::vector<Ref<SceneObject>> PointerOracle::Hits(Vec2 screen) {
    return HitsAmong(ShownCanvases(), screen);
}

std::vector<Ref<engine::PointerTarget>> PointerOracle::Targets(Vec2 screen) {
    const std::vector<const Canvas*> shown = ShownCanvases();
    const std::vector<Ref<SceneObject>> hits = HitsAmong(shown, screen);
    std::vector<Ref<engine::PointerTarget>> targets;
    if (hits.empty()) return targets;
    const auto couldCatch = [&shown](const SceneObject& object) {
        const Canvas* canvas = object.FindInParents<Canvas>();
        return canvas && canvas->catchesTouches && std::ranges::count(shown, canvas) > 0 &&
               !IsUnderOpenGroup(object);
    };
    for (const SceneObject* object = hits.front().Get(); object && targets.empty();
         object = object->Parent()) {
        if (!couldCatch(*object)) continue;
        for (const auto& component : object->Components()) {
            auto* target = dynamic_cast<engine::PointerTarget*>(component.get());
            if (target && target->IsEnabled()) targets.emplace_back(target);
        }
    }
    return targets;
}

}  // namespace support
