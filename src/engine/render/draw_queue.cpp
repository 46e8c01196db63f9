#include "engine/render/draw_queue.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Stage = Drawable::Stage;

constexpr std::size_t NOWHERE = SIZE_MAX;
/// Past so many newcomers in a frame, or past this share of all, the frame is put together anew
/// rather than searched for the place of each.
constexpr std::size_t MOST_NEWCOMERS = 8;
constexpr std::size_t NEWCOMERS_SHARE = 8;
/// How far back a newcomer looks for one that is drawn just before it.
constexpr std::ptrdiff_t MOST_STEPS_BACK = 32;

bool IsRunning(const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled();
}

/// What puts the known cameras in order. One destroyed since is dropped later, wherever it stands.
constexpr auto DEPTH_OF = [](const auto& known) { return known.camera ? known.camera->depth : 0; };

}  // namespace

void DrawQueue::Add(Drawable& drawable) {
    if (std::exchange(drawable._hasLeft, false)) --_left;
    if (!std::exchange(drawable._queued, true)) {
        drawable._rank = drawable.ReadRank();
        drawable._layer = drawable.Owner().Layer();
        drawable._frontCamera = drawable.FrontCamera();
        _entries.push_back({drawable, drawable._rank, drawable._layer, drawable._frontCamera});
    }
    drawable._marked = false;
    drawable.MarkChanged();
}

void DrawQueue::Add(Camera& camera) {
    _cameras.push_back({camera, &camera});
}

void DrawQueue::Mark(Drawable& drawable) {
    _marked.emplace_back(drawable);
}

void DrawQueue::Leave(Drawable& drawable) {
    if (!std::exchange(drawable._hasLeft, true)) ++_left;
    // Its places are emptied in the next frame, so that this one stays as it was drawn.
    _leavers.emplace_back(drawable);
    for (Drawable::Output& output : drawable._outputs) {
        // What it drew must still last as long as a frame's list may show it.
        Retire(output.list);
    }
}

void DrawQueue::EmptyPlacesOfLeavers() {
    for (const Ref<Drawable>& leaver : std::exchange(_leavers, {})) {
        Drawable* drawable = leaver.Get();
        // One that came back is drawn again in its places.
        if (!drawable || !drawable->_hasLeft) continue;
        for (Drawable::Output& output : drawable->_outputs) {
            if (output.composition != _compositions || !IsShown(output.place)) continue;
            _uncovered = _uncovered || output.covers;
            ShowInstead(output.place, _nothing);
            output.covers = false;
        }
    }
}

void DrawQueue::Forget(Drawable& drawable) {
    if (!std::exchange(drawable._queued, false)) return;
    if (std::exchange(drawable._hasLeft, false)) --_left;
    _forgotten.push_back({drawable, drawable._rank});
    for (Drawable::Output& output : drawable._outputs) {
        Retire(output.list);
    }
    drawable._outputs.clear();
}

void DrawQueue::Forget(const Camera* camera) {
    // Another camera may come to have its address, so nothing may still name it. One that came
    // since the last frame has drawn nothing yet, so all that names the address is the old one's.
    const auto isIts = [&](const Drawable::Output& output) { return output.camera == camera; };
    for (Entry& entry : _entries) {
        if (entry.frontCamera == camera) entry.frontCamera = nullptr;
        Drawable* drawable = entry.drawable.Get();
        if (!drawable) continue;
        for (Drawable::Output& output : drawable->_outputs) {
            if (isIts(output)) Retire(output.list);
        }
        SmallVector<Drawable::Output>& outputs = drawable->_outputs;
        outputs.erase(std::remove_if(outputs.begin(), outputs.end(), isIts), outputs.end());
        // What stood in front of it finds its place again.
        if (drawable->_frontCamera == camera) {
            drawable->_frontCamera = nullptr;
            drawable->MarkChanged();
        }
    }
    _passes.clear();
    _forgotCamera = true;
}

std::vector<Ref<Camera>> DrawQueue::Cameras() const {
    std::vector<Ref<Camera>> cameras;
    cameras.reserve(_cameras.size());
    for (const KnownCamera& known : _cameras) {
        cameras.push_back(known.camera);
    }
    return cameras;
}

Camera* DrawQueue::MainCamera() const {
    const auto found = std::ranges::find_if(_cameras, [](const KnownCamera& known) {
        return IsRunning(known.camera) && known.camera->isMain;
    });
    return found == _cameras.end() ? nullptr : found->camera.Get();
}

const Composition& DrawQueue::Draw(Vec2 screenSize) {
    // The display has let go of the list before the last, and so of what it showed.
    // No more are kept to draw into than there are drawables shown, which a smaller board needs
    // fewer.
    const std::size_t shown = _entries.size() - _left;
    for (std::shared_ptr<DrawList>& part : _retiredBefore) {
        if (_spare.size() < shown) _spare.push_back(std::move(part));
    }
    _retiredBefore.clear();
    if (_spare.size() > shown) _spare.resize(shown);
    std::swap(_retired, _retiredBefore);

    _hasChanged = false;
    EmptyPlacesOfLeavers();
    _newcomers.clear();
    for (std::size_t index = _sorted; index < _entries.size(); ++index) {
        _newcomers.push_back(_entries[index].drawable);
    }
    SortCameras();
    std::vector<Pass> passes = ReadPasses();
    const bool isSameView = !std::exchange(_forgotCamera, false) && passes == _passes &&
                            screenSize == _frame.ScreenSize();
    const bool isSameOrder = Refresh(isSameView ? std::optional(screenSize) : std::nullopt);
    const bool isPatched = isSameOrder && _canPatch && isSameView && Patch(screenSize);
    if (!isPatched) {
        _passes = std::move(passes);
        // The last frame is kept to be compared with, as the lists that it shows are kept too.
        std::swap(_frame, _lastFrame);
        Compose(screenSize);
        // The last frame was edited in place before it was given up, and each edit that showed
        // something else said so: it is no longer what was sent.
        _hasChanged = _hasChanged || !(_frame == _lastFrame);
        _lastFrame.Reset(screenSize);
    }
    _redrawn.clear();
    return _frame;
}

std::vector<DrawQueue::Pass> DrawQueue::ReadPasses() const {
    std::vector<Pass> passes;
    const auto add = [&](const Camera& camera, bool clears) {
        Pass pass{.camera = &camera,
                  .worldToScreen = camera.WorldToScreenTransform(),
                  .cullingMask = camera.cullingMask,
                  .clears = clears};
        if (clears) {
            pass.background = camera.background;
            pass.backgroundTop = camera.backgroundTop;
        }
        passes.push_back(pass);
    };
    // Outside the draw step a camera may have come, or changed its depth, since they were put in
    // order.
    std::vector<KnownCamera> reordered;
    const std::vector<KnownCamera>* cameras = &_cameras;
    if (!std::ranges::is_sorted(_cameras, {}, DEPTH_OF)) {
        reordered = _cameras;
        std::ranges::stable_sort(reordered, {}, DEPTH_OF);
        cameras = &reordered;
    }
    for (const KnownCamera& known : *cameras) {
        const Ref<Camera>& camera = known.camera;
        if (!IsRunning(camera) || camera->isOverlay) continue;
        add(*camera, camera->clears);
        for (const Ref<Camera>& overlay : camera->overlayStack) {
            if (IsRunning(overlay)) add(*overlay, false);
        }
    }
    return passes;
}

void DrawQueue::SortCameras() {
    std::erase_if(_cameras, [this](const KnownCamera& known) {
        if (!known.camera) Forget(known.address);
        return !known.camera;
    });
    if (!std::ranges::is_sorted(_cameras, {}, DEPTH_OF)) {
        std::ranges::stable_sort(_cameras, {}, DEPTH_OF);
    }
}

bool DrawQueue::Refresh(std::optional<Vec2> screenSize) {
    const bool someWent = !_forgotten.empty() || std::exchange(_uncovered, false);
    DropForgotten();
    return TakeMarks(screenSize) && !someWent;
}

void DrawQueue::DropForgotten() {
    if (_forgotten.empty()) return;
    for (const Entry& gone : std::exchange(_forgotten, {})) {
        const auto sorted = _entries.begin() + static_cast<std::ptrdiff_t>(_sorted);
        auto found =
            std::ranges::lower_bound(_entries.begin(), sorted, gone.rank, {}, &Entry::rank);
        if (found == sorted || found->drawable != gone.drawable) {
            // A newcomer, destroyed before it was put in order.
            found = std::ranges::find(sorted, _entries.end(), gone.drawable, &Entry::drawable);
        }
        if (found != _entries.end()) found->isGone = true;
    }
    const auto sorted = _entries.begin() + static_cast<std::ptrdiff_t>(_sorted);
    const auto isGone = [](const Entry& entry) { return entry.isGone; };
    const auto keptInOrder = std::remove_if(_entries.begin(), sorted, isGone);
    const auto newcomers = std::remove_if(sorted, _entries.end(), isGone);
    _sorted = static_cast<std::size_t>(keptInOrder - _entries.begin());
    _entries.erase(std::move(sorted, newcomers, keptInOrder), _entries.end());
}

bool DrawQueue::TakeMarks(std::optional<Vec2> screenSize) {
    bool isSameOrder = true;
    const auto take = [&](Drawable& drawable) {
        drawable._marked = false;
        for (Drawable::Output& output : drawable._outputs) {
            // While the view stands, what the frame shows is drawn again now, while the drawable
            // is at hand: a later pass over the same drawables would find a large frame's pushed
            // out of the caches. What a camera no longer draws, or a cover dropped, is drawn when
            // the frame is put together anew.
            if (screenSize && !drawable._hasLeft && output.composition == _compositions &&
                IsShown(output.place)) {
                Redraw(drawable, output, *screenSize);
                _redrawn.push_back({output.place, output.list.get(), output.covers});
            } else {
                Retire(output.list);
            }
        }
        const Drawable::Rank rank = drawable.ReadRank();
        const int layer = drawable.Owner().Layer();
        const Camera* front = drawable.FrontCamera();
        isSameOrder = isSameOrder && rank == drawable._rank && layer == drawable._layer &&
                      front == drawable._frontCamera;
        drawable._rank = rank;
        drawable._layer = layer;
        drawable._frontCamera = front;
    };
    for (const Ref<Drawable>& marked : std::exchange(_marked, {})) {
        if (marked && marked->_queued) take(*marked);
    }
    if (!isSameOrder) {
        for (Entry& entry : _entries) {
            const Drawable& drawable = *entry.drawable;
            entry.rank = drawable._rank;
            entry.layer = drawable._layer;
            entry.frontCamera = drawable._frontCamera;
        }
        std::ranges::stable_sort(_entries, {}, &Entry::rank);
    } else if (_sorted != _entries.size()) {
        // Most often only the newcomers at the end are out of order.
        const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_sorted);
        std::ranges::stable_sort(newcomers, _entries.end(), {}, &Entry::rank);
        std::ranges::inplace_merge(_entries, newcomers, {}, &Entry::rank);
    }
    _sorted = _entries.size();
    return isSameOrder;
}

void DrawQueue::Compose(Vec2 screenSize) {
    ++_compositions;
    _canPatch = true;
    _frame.Reset(screenSize);
    _indexOfPlace.clear();
    _placeAt.clear();
    for (std::shared_ptr<DrawList>& ground : _grounds) {
        Retire(ground);
    }
    _grounds.clear();
    const auto clear = [&](const Pass& pass) {
        std::shared_ptr<DrawList>& ground = _grounds.emplace_back(Spare(screenSize));
        const Color bottom = pass.background.WithAlpha(1);
        ground->SetBackground(bottom);
        if (pass.backgroundTop) {
            ground->AddGradient({}, {{0, 0}, screenSize}, bottom, *pass.backgroundTop);
        }
        DropPlaces();
        _frame.Clear(*ground);
        _placeAt.push_back(_indexOfPlace.size());
        _indexOfPlace.push_back(0);
    };
    const auto draw = [&](Drawable& drawable, const Pass* pass) {
        const Camera* camera = pass ? pass->camera : nullptr;
        const Transform worldToScreen = pass ? pass->worldToScreen : Transform{};
        Drawable::Output& output = drawable._hasLeft
                                       ? OutputOf(drawable, camera, worldToScreen)
                                       : PartOf(drawable, camera, worldToScreen, screenSize);
        // Shown twice, as by a camera that is also in another's stack: it has one place to patch.
        if (output.composition == _compositions) _canPatch = false;
        // One that has left holds its place until it comes back.
        const DrawList& part = drawable._hasLeft ? _nothing : *output.list;
        output.place = Show(part);
        output.covers = part.IsCovered();
        output.composition = _compositions;
    };
    DrawPasses(_passes, _entries, draw, clear);
}

bool DrawQueue::Patch(Vec2 screenSize) {
    if (_newcomers.size() > std::max(MOST_NEWCOMERS, _entries.size() / NEWCOMERS_SHARE)) {
        return false;
    }
    for (const Redrawn& redrawn : _redrawn) {
        if (redrawn.list->IsCovered() != redrawn.covered) return false;
        ShowInstead(redrawn.place, *redrawn.list);
    }
    if (_newcomers.empty()) return true;
    // In order, so that each finds those before it in their places.
    std::erase_if(_newcomers, [](const Ref<Drawable>& newcomer) { return !newcomer; });
    std::ranges::sort(_newcomers, {},
                      [](const Ref<Drawable>& newcomer) { return newcomer->_rank; });
    _arrivals.clear();
    _arrivingPlaces.clear();
    _firstArrival = _indexOfPlace.size();
    const bool areWelcome = std::ranges::all_of(
        _newcomers, [&](const Ref<Drawable>& newcomer) { return Welcome(*newcomer, screenSize); });
    if (areWelcome) Arrive();
    return areWelcome;
}

bool DrawQueue::Welcome(Drawable& newcomer, Vec2 screenSize) {
    const auto entry = std::ranges::lower_bound(_entries, newcomer._rank, {}, &Entry::rank);
    const auto welcome = [&](const Pass* pass) {
        if (!Draws(pass, *entry)) return true;
        const Camera* camera = pass ? pass->camera : nullptr;
        const Stage stage = std::get<0>(entry->rank);
        // The place of the nearest before it that the pass draws in the same stage.
        const auto first = entry - std::min(entry - _entries.begin(), MOST_STEPS_BACK);
        for (auto before = entry; before != first;) {
            --before;
            if (std::get<0>(before->rank) != stage) return false;
            Drawable* drawable = before->drawable.Get();
            if (!drawable || !Draws(pass, *before)) continue;
            const auto output =
                std::ranges::find(drawable->_outputs, camera, &Drawable::Output::camera);
            // One that arrives in this frame has its place already.
            if (output == drawable->_outputs.end() || output->composition != _compositions ||
                (output->place < _firstArrival && !IsShown(output->place))) {
                return false;
            }
            const Transform worldToScreen = pass ? pass->worldToScreen : Transform{};
            Drawable::Output& shown = newcomer._hasLeft
                                          ? OutputOf(newcomer, camera, worldToScreen)
                                          : PartOf(newcomer, camera, worldToScreen, screenSize);
            if (!newcomer._hasLeft && shown.list->IsCovered()) return false;
            ShowAfter(output->place, newcomer._hasLeft ? _nothing : *shown.list, shown);
            return true;
        }
        return false;
    };
    if (entry == _entries.end() || entry->drawable.Get() != &newcomer) return false;
    for (const Pass& pass : _passes) {
        if (!welcome(&pass)) return false;
    }
    return welcome(nullptr);
}

bool DrawQueue::Draws(const Pass* pass, const Entry& entry) {
    switch (std::get<0>(entry.rank)) {
        case Stage::World: return pass && (pass->cullingMask & Camera::MaskOf(entry.layer)) != 0;
        case Stage::CameraFront: return pass && entry.frontCamera == pass->camera;
        case Stage::Overlay: return !pass;
        case Stage::None: return false;
    }
    return false;
}

std::size_t DrawQueue::Show(const DrawList& part) {
    if (part.IsCovered()) DropPlaces();
    _frame.Add(part);
    _placeAt.push_back(_indexOfPlace.size());
    _indexOfPlace.push_back(_frame.Parts().size() - 1);
    return _placeAt.back();
}

void DrawQueue::ShowAfter(std::size_t place, const DrawList& part, Drawable::Output& output) {
    // After one that arrives too, it comes just after it.
    const std::size_t index =
        place >= _firstArrival ? _arrivals[place - _firstArrival].index : _indexOfPlace[place] + 1;
    output.place = _indexOfPlace.size();
    output.covers = false;
    output.composition = _compositions;
    _indexOfPlace.push_back(NOWHERE);
    _arrivals.push_back({index, &part});
    _arrivingPlaces.push_back(output.place);
}

void DrawQueue::Arrive() {
    _hasChanged =
        _hasChanged || std::ranges::any_of(_arrivals, [](const Composition::Arrival& each) {
            return !each.list->Quads().empty();
        });
    // Each pass welcomes them in their order, so those of one pass may fall before another's.
    std::vector<std::size_t> order(_arrivals.size());
    for (std::size_t each = 0; each < order.size(); ++each) {
        order[each] = each;
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t each) { return _arrivals[each].index; });
    std::vector<Composition::Arrival> arrivals;
    arrivals.reserve(order.size());
    _mergedPlaces.clear();
    auto next = order.begin();
    for (std::size_t index = 0; index <= _placeAt.size(); ++index) {
        for (; next != order.end() && _arrivals[*next].index == index; ++next) {
            arrivals.push_back(_arrivals[*next]);
            _mergedPlaces.push_back(_arrivingPlaces[*next]);
        }
        if (index < _placeAt.size()) _mergedPlaces.push_back(_placeAt[index]);
    }
    std::swap(_placeAt, _mergedPlaces);
    for (std::size_t index = 0; index < _placeAt.size(); ++index) {
        _indexOfPlace[_placeAt[index]] = index;
    }
    _frame.Insert(arrivals);
}

bool DrawQueue::IsShown(std::size_t place) const {
    return place < _indexOfPlace.size() && _indexOfPlace[place] != NOWHERE;
}

void DrawQueue::ShowInstead(std::size_t place, const DrawList& part) {
    const std::size_t index = _indexOfPlace.at(place);
    // The list that it showed is kept for as long as the frame before may show it.
    const Composition::Part& shown = _frame.Parts()[index];
    _hasChanged = _hasChanged || (shown != Composition::Part::Of(part) &&
                                  !std::ranges::equal(shown.list->Quads(), part.Quads()));
    _frame.Replace(index, part);
}

void DrawQueue::DropPlaces() {
    for (const std::size_t place : _placeAt) {
        _indexOfPlace[place] = NOWHERE;
    }
    _placeAt.clear();
}

Drawable::Output& DrawQueue::OutputOf(Drawable& drawable, const Camera* camera,
                                      const Transform& worldToScreen) {
    SmallVector<Drawable::Output>& outputs = drawable._outputs;
    auto* output = std::ranges::find(outputs, camera, &Drawable::Output::camera);
    if (output == outputs.end()) output = &outputs.push_back({.camera = camera});
    if (output->worldToScreen != worldToScreen) {
        Retire(output->list);
        output->worldToScreen = worldToScreen;
    }
    return *output;
}

Drawable::Output& DrawQueue::PartOf(Drawable& drawable, const Camera* camera,
                                    const Transform& worldToScreen, Vec2 screenSize) {
    Drawable::Output& output = OutputOf(drawable, camera, worldToScreen);
    if (!output.list || output.screenSize != screenSize) Redraw(drawable, output, screenSize);
    return output;
}

void DrawQueue::Redraw(Drawable& drawable, Drawable::Output& output, Vec2 screenSize) {
    Retire(output.list);
    output.screenSize = screenSize;
    output.list = Spare(screenSize);
    log::Guarded([&] { drawable.Draw(*output.list, output.worldToScreen); });
    // Taken in the next frame, since this frame's marks are taken already.
    if (drawable.IsMoving()) drawable.MarkChanged();
}

void DrawQueue::Retire(std::shared_ptr<DrawList>& part) {
    if (part) _retired.push_back(std::move(part));
}

std::shared_ptr<DrawList> DrawQueue::Spare(Vec2 screenSize) {
    if (_spare.empty()) return std::make_shared<DrawList>(screenSize);
    std::shared_ptr<DrawList> part = std::move(_spare.back());
    _spare.pop_back();
    part->Reset(screenSize);
    return part;
}

void DrawQueue::DrawWhole(DrawList& list) {
    const Vec2 screenSize = list.ScreenSize();
    const auto draw = [&](Drawable& drawable, const Pass* pass) {
        const Transform worldToScreen = pass ? pass->worldToScreen : Transform{};
        log::Guarded([&] { drawable.Draw(list, worldToScreen); });
    };
    const auto clear = [&](const Pass& pass) {
        const Color bottom = pass.background.WithAlpha(1);
        list.Reset(screenSize);
        list.SetBackground(bottom);
        if (pass.backgroundTop) {
            list.AddGradient({}, {{0, 0}, screenSize}, bottom, *pass.backgroundTop);
        }
    };
    DrawPasses(ReadPasses(), WholeOrder(), draw, clear);
}

void DrawQueue::VisitWhole(const std::function<void(const Camera&)>& clear,
                           const std::function<void(Drawable&, const Camera*)>& draw) {
    DrawPasses(
        ReadPasses(), WholeOrder(),
        [&](Drawable& drawable, const Pass* pass) {
            draw(drawable, pass ? pass->camera : nullptr);
        },
        [&](const Pass& pass) { clear(*pass.camera); });
}

void DrawQueue::DrawAlone(Drawable& drawable, const Camera* camera, DrawList& list) {
    const Transform worldToScreen = camera ? camera->WorldToScreenTransform() : Transform{};
    log::Guarded([&] { drawable.Draw(list, worldToScreen); });
}

std::vector<DrawQueue::Entry> DrawQueue::WholeOrder() const {
    std::vector<Entry> entries;
    for (const Entry& entry : _entries) {
        Drawable* drawable = entry.drawable.Get();
        if (drawable && drawable->IsActiveAndEnabled()) {
            entries.push_back({*drawable, drawable->ReadRank(), drawable->Owner().Layer(),
                               drawable->FrontCamera()});
        }
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    return entries;
}

template <class DrawPart, class Clear>
void DrawQueue::DrawPasses(const std::vector<Pass>& passes, const std::vector<Entry>& entries,
                           DrawPart draw, Clear clear) {
    for (const Pass& pass : passes) {
        if (pass.clears) clear(pass);
        DrawStage(entries, Stage::World, &pass, draw);
        DrawStage(entries, Stage::CameraFront, &pass, draw);
    }
    DrawStage(entries, Stage::Overlay, nullptr, draw);
}

template <class DrawPart>
void DrawQueue::DrawStage(const std::vector<Entry>& entries, Stage stage, const Pass* pass,
                          DrawPart draw) {
    auto entry = std::ranges::lower_bound(entries, stage, {},
                                          [](const Entry& each) { return std::get<0>(each.rank); });
    for (; entry != entries.end() && std::get<0>(entry->rank) == stage; ++entry) {
        if (!Draws(pass, *entry)) continue;
        // What was destroyed since is dropped at the next frame.
        if (Drawable* drawable = entry->drawable.Get()) draw(*drawable, pass);
    }
}

}  // namespace engine
