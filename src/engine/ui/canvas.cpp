/*
 * Draws a tree of interface objects, finds what a touch hits in it, and keeps its root fitted to
 * the screen. Drawing and hit testing both walk from parent to child and stop at a nested canvas,
 * which is a tree of its own. While drawing, a `Look` is passed down by value, so each object's
 * items restyle it for themselves and their descendants but not for siblings. Changes reach a
 * canvas through the marking functions, which also cover an item that has moved from one canvas to
 * another.
 */
#include "engine/ui/canvas.h"

#include <span>
#include <typeinfo>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_item.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

template <class Visit>
void ForItems(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        auto* item = dynamic_cast<CanvasItem*>(component.get());
        if (item && component->IsEnabled()) visit(*item);
    }
}

template <class Visit>
void ForShownChildren(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy() && !child.Get<Canvas>()) visit(object.Child(i));
    }
}

/// What the groups above a canvas pass down to it, across the canvases that hold it.
Look LookOfGroupsAbove(const SceneObject& root) {
    // Starts at the parent, so groups on the canvas's own object are left to the caller's walk.
    Look look;
    for (const SceneObject* each = root.Parent(); each; each = each->Parent()) {
        for (const auto& component : each->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsEnabled()) static_cast<const CanvasItem*>(group)->Restyle(look);
        }
    }
    return look;
}

void HitTree(SceneObject& object, Vec2 screen, std::vector<Ref<SceneObject>>& hits) {
    bool passes = false;
    bool catches = false;
    ForItems(object, [&](const CanvasItem& item) {
        passes = passes || item.LetsTouchesThrough();
        catches = catches || item.CatchesTouchAt(screen);
    });
    // One such item takes the object and everything below it out of the hit test, whatever its
    // other items say.
    if (passes) return;
    // A parent is listed before its children, the same order in which `DrawTree` draws them.
    if (catches) hits.emplace_back(object);
    ForShownChildren(object, [&](SceneObject& child) { HitTree(child, screen, hits); });
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 room = Vec2(Screen::Get().Size()) / REFERENCE_SIZE;
    // The smaller ratio, so that the whole reference area fits. A screen 2 times as wide and 1.5
    // times as high as the reference gives 1.5.
    return std::min(room.x, room.y);
}

void Canvas::CollectHits(Vec2 screen, std::vector<Ref<SceneObject>>& hits) const {
    HitTree(Owner(), screen, hits);
}

void Canvas::OnAttach() {
    Pointers::Get().Add(*this);
    CoverScreen();
}

void Canvas::OnParentChanged() {
    CoverScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    CoverScreen();
}

Drawable::Stage Canvas::DrawStage() const {
    return IsOverlay() ? Stage::Overlay : Stage::CameraFront;
}

const Camera* Canvas::FrontCamera() const {
    return _camera.Get();
}

void Canvas::SetCamera(Camera* camera) {
    if (Ref<Camera>(camera) == _camera) return;
    _camera = camera;
    MarkChanged();
}

void Canvas::Draw(DrawList& list, const Transform& /*worldToScreen*/) {
    // The walk only goes down, so it has to be given what the groups above contribute.
    _isMoving = DrawTree(Owner(), true, LookOfGroupsAbove(Owner()), list);
}

// Remembers the casts for each type, so later components of that type need only a short search.
// Should one type have two `type_info` objects, the pointers differ and it merely gets a second
// entry with the same flags. The result is a copy, which a growing list can't invalidate.
Canvas::KnownType Canvas::TypeOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const KnownType& known : _knownTypes) {
        if (known.type == type) return known;
    }
    _knownTypes.push_back({.type = type,
                           .isItem = dynamic_cast<const CanvasItem*>(&component) != nullptr,
                           .isCanvas = dynamic_cast<const Canvas*>(&component) != nullptr});
    return _knownTypes.back();
}

bool Canvas::DrawTree(const SceneObject& object, bool isRoot, Look look, DrawList& list) {
    // `_items` serves as a stack shared by the whole recursion, and this object's part begins
    // here.
    const std::size_t first = _items.size();
    for (const auto& component : object.Components()) {
        const KnownType type = TypeOf(*component);
        if (type.isItem) {
            if (component->IsEnabled()) {
                _items.push_back(dynamic_cast<CanvasItem*>(component.get()));
            }
        } else if (!isRoot && type.isCanvas) {
            // A nested canvas ends the walk even when it is disabled. Items found before it are
            // dropped, so nothing of this object is drawn here.
            _items.resize(first);
            return false;
        }
    }
    const std::span<CanvasItem* const> own(_items.begin() + first, _items.end());
    // All items restyle before any draws, so the order of the components doesn't decide whether a
    // group affects a graphic beside it.
    for (const CanvasItem* item : own) {
        item->Restyle(look);
    }
    bool moves = false;
    if (look.tint.a > 0) {
        for (CanvasItem* item : own) {
            item->DrawInCanvas(list, look);
            // Remembered so that `MarkItsCanvas` can also mark this canvas once the item belongs
            // elsewhere.
            item->_canvas = this;
            moves = moves || item->Moves();
        }
    }
    // Popped before the children push their own items, which would overwrite or reallocate what
    // `own` points to.
    _items.resize(first);
    // Fully transparent, so the whole subtree is skipped and counts as not moving.
    if (look.tint.a <= 0) return moves;

    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // The call stands on the left of `||`, or the first moving child would keep the later ones
        // from being drawn.
        if (child.IsActiveInHierarchy()) moves = DrawTree(child, false, look, list) || moves;
    }
    return moves;
}

Canvas* MarkCanvasOf(const SceneObject& object) {
    Canvas* canvas = object.FindInParents<Canvas>();
    if (canvas) canvas->MarkChanged();
    return canvas;
}

void CanvasItem::MarkItsCanvas(const SceneObject& owner) {
    Canvas* canvas = MarkCanvasOf(owner);
    if (Canvas* left = _canvas.Get(); left && left != canvas) left->MarkChanged();
    _canvas = canvas;
}

void MarkCanvasesOfTree(SceneObject& object) {
    MarkCanvasOf(object);
    // The canvases inside need marking too, since the groups above them affect their look.
    // Inactive ones are included.
    for (const Ref<Canvas>& canvas : object.FindAll<Canvas>(Inactive::Include)) {
        canvas->MarkChanged();
    }
}

void Canvas::CoverScreen() {
    const Vec2 screen = Screen::Get().Size();
    const SceneObject* parent = Owner().Parent();
    // The parent's scale is divided out again. With a factor of 1.5 under a parent scaled by 0.5,
    // the local scale is 3 and the result on the screen 1.5. A parent scaled to zero counts as 1
    // to avoid dividing by zero.
    const float inherited = parent ? glm::length(parent->WorldTransform().xAxis) : 1;

    // In canvas units: a 1920 by 1080 screen at a factor of 1.5 measures 1280 by 720.
    Owner().GetOrAdd<AnchoredRect>().SetSizeOffset(screen / ScaleFactor());
    Owner().SetLocalScale(ScaleFactor() / (inherited > 0 ? inherited : 1));
    Owner().SetPosition({screen * 0.5f, 0});
}

// Goes up from the object to the first canvas, then multiplies by the alpha of the groups above
// that canvas. Without a canvas, or under a disabled one, the object isn't drawn and the result is
// 0.
float EffectiveOpacity(const SceneObject& object) {
    Look look;
    if (const auto* graphic = object.Get<Graphic>()) look.tint = graphic->GetColor();
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        ForItems(*each, [&look](const CanvasItem& item) { item.Restyle(look); });
        if (const auto* canvas = each->Get<Canvas>()) {
            return canvas->IsEnabled() ? look.tint.a * LookOfGroupsAbove(*each).tint.a : 0;
        }
    }
    return 0;
}

}  // namespace engine
