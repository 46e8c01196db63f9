#include "engine/ui/pointers.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"

namespace engine {
namespace {

/// Those of the front hit, or else of the nearest object above it that has any.
std::vector<Ref<PointerTarget>> TargetsOf(const std::vector<Ref<SceneObject>>& hits) {
    std::vector<Ref<PointerTarget>> targets;
    const SceneObject* object = hits.empty() ? nullptr : hits.front().Get();
    for (; object && targets.empty(); object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target && target->IsEnabled()) targets.emplace_back(target);
        }
    }
    return targets;
}

}  // namespace

std::vector<Ref<SceneObject>> Pointers::Raycast(Vec2 screen) const {
    std::vector<Ref<Canvas>> canvases = _canvases;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->IsOverlay(), canvas->SortingOrder());
    });

    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->CollectHits(screen, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool Pointers::IsOverInterface(Vec2 screen) const {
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
    std::erase_if(_canvases, [](const Ref<Canvas>& each) { return !each; });
    _canvases.emplace_back(canvas);
}

void Pointers::BeginFrame() {
    std::vector<Finger> earlier = std::exchange(_fingers, {});
    for (const Touch& touch : Input::Get().Touches()) {
        const std::vector<Ref<SceneObject>> hits = Raycast(touch.position);
        const auto known = std::ranges::find(earlier, touch.fingerId, &Finger::id);
        Finger& finger = _fingers.emplace_back();
        if (touch.phase == TouchPhase::Began || known == earlier.end()) {
            finger.id = touch.fingerId;
            finger.beganOverInterface = !hits.empty();
            finger.targets = TargetsOf(hits);
        } else {
            finger = std::move(*known);
        }
        finger.position = touch.position;
        finger.isOverInterface = !hits.empty();
    }
}

void Pointers::SendEvents() {
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        const Touch& touch = Input::Get().Touches()[i];
        for (const Ref<PointerTarget>& target : _fingers[i].targets) {
            if (!target || !target->IsActiveAndEnabled()) continue;
            log::Guarded([&] {
                touch.phase == TouchPhase::Began ? Press(*target, touch) : Follow(*target, touch);
            });
        }
    }
}

void Pointers::Press(PointerTarget& target, const Touch& touch) {
    if (target._finger || !target.AcceptsPress()) return;
    target.Hold(touch.fingerId, true);
    target.OnPress();
}

void Pointers::Follow(PointerTarget& target, const Touch& touch) const {
    if (target._finger != touch.fingerId) return;

    // Asked afresh, since another finger's click may just have covered the target.
    const std::vector<Ref<PointerTarget>> under = TargetsOf(Raycast(touch.position));
    const bool isOnIt = std::ranges::find(under, &target, &Ref<PointerTarget>::Get) != under.end();
    if (touch.IsOver()) {
        target.DropPress();
        target.OnRelease(isOnIt && touch.phase == TouchPhase::Ended);
    } else {
        const bool wasOnIt = target._fingerIsOnIt;
        target.Hold(target._finger, isOnIt);
        if (wasOnIt && !isOnIt) target.OnExit();
    }
}

}  // namespace engine
