#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Stage = Drawable::Stage;

bool IsRunning(const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled();
}

void Clear(const Camera& camera, DrawList& list) {
    const Rect screen{{0, 0}, list.ScreenSize()};
    const Color bottom = camera.background.WithAlpha(1);
    list.Reset(screen.max);
    list.SetBackground(bottom);
    if (camera.backgroundTop) list.AddGradient({}, screen, bottom, *camera.backgroundTop);
}

}  // namespace

void DrawQueue::Add(Drawable& drawable) {
    if (!std::exchange(drawable._queued, true)) _entries.push_back({drawable});
}

void DrawQueue::Add(Camera& camera) {
    _cameras.emplace_back(camera);
}

Camera* DrawQueue::MainCamera() const {
    const auto found = std::ranges::find_if(
        _cameras, [](const Ref<Camera>& camera) { return IsRunning(camera) && camera->isMain; });
    return found == _cameras.end() ? nullptr : found->Get();
}

void DrawQueue::DrawWhole(DrawList& list) {
    Refresh();
    for (const Ref<Camera>& camera : _cameras) {
        if (!IsRunning(camera) || camera->isOverlay) continue;
        if (camera->clears) Clear(*camera, list);
        DrawThrough(*camera, list);
        for (const Ref<Camera>& overlay : camera->overlayStack) {
            if (IsRunning(overlay)) DrawThrough(*overlay, list);
        }
    }
    DrawStage(Stage::Overlay, nullptr, list);
}

void DrawQueue::Refresh() {
    std::erase_if(_cameras, [](const Ref<Camera>& camera) { return !camera; });
    const auto depth = [](const Ref<Camera>& camera) { return camera->depth; };
    if (!std::ranges::is_sorted(_cameras, {}, depth)) std::ranges::stable_sort(_cameras, {}, depth);

    for (Entry& entry : _entries) {
        Update(entry);
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.drawable; });

    // Most often only the newcomers at the end are out of order.
    const auto rank = [](const Entry& e) { return std::tuple(e.stage, e.order, -e.z, e.birth); };
    const auto rest = std::ranges::is_sorted_until(_entries, {}, rank);
    std::ranges::stable_sort(rest, _entries.end(), {}, rank);
    std::ranges::inplace_merge(_entries, rest, {}, rank);
}

void DrawQueue::Update(Entry& entry) {
    Drawable* drawable = entry.drawable.Get();
    if (!drawable) return;
    drawable->_queued = drawable->IsActiveAndEnabled();
    if (!drawable->_queued) entry.drawable = nullptr;

    entry.stage = drawable->DrawStage();
    entry.order = drawable->sortingOrder;
    entry.z = drawable->Owner().Position().z;
    entry.birth = drawable->_birth;
}

void DrawQueue::DrawThrough(const Camera& camera, DrawList& list) {
    DrawStage(Stage::World, &camera, list);
    DrawStage(Stage::CameraFront, &camera, list);
}

void DrawQueue::DrawStage(Stage stage, const Camera* camera, DrawList& list) {
    const Transform worldToScreen = camera ? camera->WorldToScreenTransform() : Transform{};
    auto entry = std::ranges::lower_bound(_entries, stage, {}, &Entry::stage);
    for (; entry != _entries.end() && entry->stage == stage; ++entry) {
        Drawable& drawable = *entry->drawable;
        if (stage == Stage::World && !camera->Sees(drawable.Owner().layer)) continue;
        if (stage == Stage::CameraFront && drawable.FrontCamera() != camera) continue;
        log::Guarded([&] { drawable.Draw(list, worldToScreen); });
    }
}

}  // namespace engine
