/*
 * Works out which canvases show, gathers what they catch at a point, and tells targets what the
 * finger on them does. `BeginFrame` rebuilds `_fingers` from the frame's touches, and `SendEvents`
 * pairs the two by index, so it must come after it and see the same touches. A finger's targets
 * are chosen when it is first seen and kept while it lasts; whether it is still on them is asked
 * again in each frame.
 */
#include "engine/ui/pointers.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_item.h"
#include "engine/ui/pointer_target.h"

namespace engine {
namespace {

bool IsRunning(const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled();
}

/// Whether the object, or one above it in any canvas, hides what stands below it from touches.
bool IsHidden(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        for (const auto& component : each->Components()) {
            const auto* item = dynamic_cast<const CanvasItem*>(component.get());
            if (item && component->IsEnabled() && item->LetsTouchesThrough()) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<const Canvas*> Pointers::ShownCanvases() const {
    std::vector<const Canvas*> canvases;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) canvases.push_back(canvas.Get());
    }
    // The rank of a drawable: its sorting order, then the greater z first, then the older first.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        // Equal pairs stay in the order of `_canvases`, since the sort is stable.
        return std::pair(canvas->SortingOrder(), -canvas->Owner().Position().z);
    });

    std::vector<const Canvas*> shown;
    const auto showThoseOf = [&](const Camera* camera) {
        for (const Canvas* canvas : canvases) {
            if (canvas->GetCamera() != camera) continue;
            // One on a camera stacked on two bases shows where it is drawn last.
            std::erase(shown, canvas);
            shown.push_back(canvas);
        }
    };
    std::vector<Ref<Camera>> cameras = DrawQueue::Get().Cameras();
    // The sort and the loop below read through each reference, so the empty ones must go first.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    for (const Ref<Camera>& camera : cameras) {
        if (!IsRunning(camera) || camera->isOverlay) continue;
        // With two running base cameras at depths 0 and 1, the second clearing, only the canvases
        // of the second, of its stack and of no camera are left.
        if (camera->clears) shown.clear();
        showThoseOf(camera.Get());
        for (const Ref<Camera>& stacked : camera->overlayStack) {
            if (IsRunning(stacked)) showThoseOf(stacked.Get());
        }
    }
    // Null matches the canvases without a camera. Coming after the loop, they lie in front, and no
    // clear removes them.
    showThoseOf(nullptr);
    return shown;
}

Pointers::Reach Pointers::Cast(Vec2 screen) const {
    Reach reach{.shown = ShownCanvases()};
    for (const Canvas* canvas : reach.shown) {
        if (canvas->catchesTouches && !IsHidden(canvas->Owner())) {
            canvas->CollectHits(screen, reach.hits);
        }
    }
    // Canvases and the hits within each were appended back to front, so one reversal of the whole
    // list puts the front one first.
    std::ranges::reverse(reach.hits);
    return reach;
}

// Climbs from the front hit and stops at the first object that gives a target, so several on one
// object share the finger, but none further up joins them. Hits behind the front one are not
// tried: a plain graphic that catches touches shields them.
std::vector<Ref<PointerTarget>> Pointers::TargetsOf(const Reach& reach) {
    // An object above the front hit may stand in another canvas, or under a group, that hides it.
    const auto couldCatch = [&reach](const SceneObject& object) {
        const Canvas* canvas = object.FindInParents<Canvas>();
        return canvas && canvas->catchesTouches && std::ranges::count(reach.shown, canvas) > 0 &&
               !IsHidden(object);
    };
    std::vector<Ref<PointerTarget>> targets;
    const SceneObject* object = reach.hits.empty() ? nullptr : reach.hits.front().Get();
    for (; object && targets.empty(); object = object->Parent()) {
        if (!couldCatch(*object)) continue;
        for (const auto& component : object->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target && target->IsEnabled()) targets.emplace_back(target);
        }
    }
    return targets;
}

bool Pointers::IsOverInterface(Vec2 screen) const {
    // Counts only if asked for exactly the position noted in `BeginFrame`; any other point depends
    // on the raycast alone.
    const auto foundIt = [screen](const Finger& finger) {
        return finger.position == screen && finger.isOverInterface;
    };
    return std::ranges::any_of(_fingers, foundIt) || !Raycast(screen).empty();
}

bool Pointers::BeganOverInterface(int fingerId) const {
    const auto finger = std::ranges::find(_fingers, fingerId, &Finger::id);
    return finger != _fingers.end() && finger->beganOverInterface;
}

void Pointers::Add(Canvas& canvas) {
    // Destroyed canvases leave the list only here; until then `ShownCanvases` skips them.
    std::erase_if(_canvases, [](const Ref<Canvas>& each) { return !each; });
    _canvases.emplace_back(canvas);
}

void Pointers::BeginFrame() {
    std::vector<Finger> earlier = std::exchange(_fingers, {});
    for (const Touch& touch : Input::Get().Touches()) {
        const Reach reach = Cast(touch.position);
        const bool hits = !reach.hits.empty();
        const auto known = std::ranges::find(earlier, touch.fingerId, &Finger::id);
        Finger& finger = _fingers.emplace_back();
        // A new touch that reuses an id starts afresh, without the targets of the earlier one. A
        // finger first seen in a later phase is noted as if it came down here.
        if (touch.phase == TouchPhase::Began || known == earlier.end()) {
            finger.id = touch.fingerId;
            finger.beganOverInterface = hits;
            finger.targets = TargetsOf(reach);
        } else {
            finger = std::move(*known);
        }
        finger.position = touch.position;
        finger.isOverInterface = hits;
    }
}

void Pointers::SendEvents() {
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        const Touch& touch = Input::Get().Touches()[i];
        for (const Ref<PointerTarget>& target : _fingers[i].targets) {
            // Asked just before each call, since the handler of an earlier target may have
            // destroyed this one or switched it off.
            if (!target || !target->IsActiveAndEnabled()) continue;
            log::Guarded([&] {
                touch.phase == TouchPhase::Began ? Press(*target, touch) : Follow(*target, touch);
            });
        }
    }
}

void Pointers::Press(PointerTarget& target, const Touch& touch) {
    // A second finger is ignored while the first holds the target.
    if (target._finger || !target.AcceptsPress()) return;
    target.Hold(touch.fingerId, true);
    target.OnPress();
}

void Pointers::Follow(PointerTarget& target, const Touch& touch) const {
    // An empty `_finger` equals no id, so a press that was refused or dropped meanwhile ends here.
    if (target._finger != touch.fingerId) return;

    // Asked afresh, since another finger's click may just have covered the target.
    const std::vector<Ref<PointerTarget>> under = TargetsOf(Cast(touch.position));
    const bool isOnIt = std::ranges::find(under, &target, &Ref<PointerTarget>::Get) != under.end();
    if (touch.IsOver()) {
        // Dropped before the call, so `OnRelease` already finds the target unpressed. A touch that
        // is over in a phase other than `Ended` gives no click.
        target.DropPress();
        target.OnRelease(isOnIt && touch.phase == TouchPhase::Ended);
    } else {
        const bool wasOnIt = target._fingerIsOnIt;
        target.Hold(target._finger, isOnIt);
        // Raised once for each time the finger leaves; its return changes only the pressed look.
        if (wasOnIt && !isOnIt) target.OnExit();
    }
}

}  // namespace engine
