#include "engine/render/draw_queue.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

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
    if (!std::exchange(drawable._queued, true)) {
        _entries.push_back({drawable, drawable.ReadRank()});
    }
    drawable._marked = false;
    drawable.MarkChanged();
}

void DrawQueue::Add(Camera& camera) {
    _cameras.emplace_back(camera);
}

void DrawQueue::Mark(Drawable& drawable) {
    _marked.emplace_back(drawable);
}

void DrawQueue::Leave(Drawable& drawable) {
    _someLeft = true;
    // Once it is destroyed, what it drew must still last as long as a frame's list may show it.
    Retire(drawable._outputs);
}

Camera* DrawQueue::MainCamera() const {
    const auto found = std::ranges::find_if(
        _cameras, [](const Ref<Camera>& camera) { return IsRunning(camera) && camera->isMain; });
    return found == _cameras.end() ? nullptr : found->Get();
}

void DrawQueue::Draw(DrawList& list) {
    // The display has let go of the list before the last, and so of what it showed.
    // No more are kept to draw into than there are drawables, which a smaller board needs fewer.
    for (std::shared_ptr<DrawList>& part : _retiredBefore) {
        if (_spare.size() < _entries.size()) _spare.push_back(std::move(part));
    }
    _retiredBefore.clear();
    if (_spare.size() > _entries.size()) _spare.resize(_entries.size());
    std::swap(_retired, _retiredBefore);

    Refresh();
    DrawCameras(_entries, list,
                [&](Drawable& drawable, const Camera* camera, const Transform& worldToScreen) {
                    list.Append(PartOf(drawable, camera, worldToScreen, list.ScreenSize()));
                });
}

const DrawList& DrawQueue::PartOf(Drawable& drawable, const Camera* camera,
                                  const Transform& worldToScreen, Vec2 screenSize) {
    std::vector<Drawable::Output>& outputs = drawable._outputs;
    auto output = std::ranges::find(outputs, camera, &Drawable::Output::camera);
    if (output == outputs.end()) output = outputs.insert(outputs.end(), {.camera = camera});
    if (output->list && output->worldToScreen == worldToScreen &&
        output->screenSize == screenSize) {
        return *output->list;
    }
    if (output->list) _retired.push_back(std::move(output->list));
    *output = {camera, worldToScreen, screenSize, Spare(screenSize)};
    log::Guarded([&] { drawable.Draw(*output->list, worldToScreen); });
    // Taken in the next frame, since this frame's marks are taken already.
    if (drawable.IsMoving()) drawable.MarkChanged();
    return *output->list;
}

void DrawQueue::Retire(std::vector<Drawable::Output>& outputs) {
    for (Drawable::Output& output : outputs) {
        if (output.list) _retired.push_back(std::move(output.list));
    }
    outputs.clear();
}

std::shared_ptr<DrawList> DrawQueue::Spare(Vec2 screenSize) {
    if (_spare.empty()) return std::make_shared<DrawList>(screenSize);
    std::shared_ptr<DrawList> part = std::move(_spare.back());
    _spare.pop_back();
    part->Reset(screenSize);
    return part;
}

void DrawQueue::DrawWhole(DrawList& list) {
    DrawCameras(WholeOrder(), list,
                [&list](Drawable& drawable, const Camera*, const Transform& worldToScreen) {
                    log::Guarded([&] { drawable.Draw(list, worldToScreen); });
                });
}

void DrawQueue::Refresh() {
    std::erase_if(_cameras, [](const Ref<Camera>& camera) { return !camera; });
    const auto depth = [](const Ref<Camera>& camera) { return camera->depth; };
    if (!std::ranges::is_sorted(_cameras, {}, depth)) std::ranges::stable_sort(_cameras, {}, depth);

    if (std::exchange(_someLeft, false)) {
        std::erase_if(_entries, [](const Entry& entry) {
            Drawable* drawable = entry.drawable.Get();
            if (drawable && drawable->IsActiveAndEnabled()) return false;
            if (drawable) drawable->_queued = false;
            return true;
        });
    }
    TakeMarks();
}

void DrawQueue::TakeMarks() {
    bool isReordered = false;
    const auto take = [&](Drawable& drawable) {
        drawable._marked = false;
        Retire(drawable._outputs);
        const Drawable::Rank rank = drawable.ReadRank();
        isReordered = isReordered || rank != drawable._rank;
        drawable._rank = rank;
    };
    for (const Ref<Drawable>& marked : std::exchange(_marked, {})) {
        if (marked && marked->_queued) take(*marked);
    }
    if (isReordered) {
        for (Entry& entry : _entries) {
            entry.rank = entry.drawable->_rank;
        }
        std::ranges::stable_sort(_entries, {}, &Entry::rank);
        return;
    }
    // Most often only the newcomers at the end are out of order.
    const auto rest = std::ranges::is_sorted_until(_entries, {}, &Entry::rank);
    std::ranges::stable_sort(rest, _entries.end(), {}, &Entry::rank);
    std::ranges::inplace_merge(_entries, rest, {}, &Entry::rank);
}

std::vector<DrawQueue::Entry> DrawQueue::WholeOrder() const {
    std::vector<Entry> entries;
    for (const Entry& entry : _entries) {
        Drawable* drawable = entry.drawable.Get();
        if (drawable && drawable->IsActiveAndEnabled())
            entries.push_back({*drawable, drawable->ReadRank()});
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    return entries;
}

template <class DrawPart>
void DrawQueue::DrawCameras(const std::vector<Entry>& entries, DrawList& list, DrawPart draw) {
    const auto drawThrough = [&](const Camera& camera) {
        DrawStage(entries, Stage::World, &camera, draw);
        DrawStage(entries, Stage::CameraFront, &camera, draw);
    };
    for (const Ref<Camera>& camera : _cameras) {
        if (!IsRunning(camera) || camera->isOverlay) continue;
        if (camera->clears) Clear(*camera, list);
        drawThrough(*camera);
        for (const Ref<Camera>& overlay : camera->overlayStack) {
            if (IsRunning(overlay)) drawThrough(*overlay);
        }
    }
    DrawStage(entries, Stage::Overlay, nullptr, draw);
}

template <class DrawPart>
void DrawQueue::DrawStage(const std::vector<Entry>& entries, Stage stage, const Camera* camera,
                          DrawPart draw) {
    const Transform worldToScreen = camera ? camera->WorldToScreenTransform() : Transform{};
    auto entry = std::ranges::lower_bound(entries, stage, {},
                                          [](const Entry& each) { return std::get<0>(each.rank); });
    for (; entry != entries.end() && std::get<0>(entry->rank) == stage; ++entry) {
        // Nothing has switched any of them off since the queue dropped those that were.
        Drawable* drawable = entry->drawable.Get();
        if (stage == Stage::World && !camera->Sees(drawable->Owner().layer)) continue;
        if (stage == Stage::CameraFront && drawable->FrontCamera() != camera) continue;
        draw(*drawable, camera, worldToScreen);
    }
}

}  // namespace engine
