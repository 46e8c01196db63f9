/*
 * Lays out a rectangle from its parent's bounds, its anchors, its pivot and a size offset.
 * `Measure` turns these into local bounds and an origin, and the anchored position is derived from
 * the object's local position and that origin. So a change that moves the origin has to choose
 * between keeping the local position and keeping the anchored one.
 */
#include "engine/ui/anchored_rect.h"

#include <utility>

#include <glm/common.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_item.h"

namespace engine {

void AnchoredRect::Place(Vec2 at, Vec2 offset, Vec2 size, Vec2 pivot) {
    _anchors = {at, at};
    _pivot = pivot;
    _sizeOffset = size;
    // Must come before the position is set, which counts from the origin worked out here.
    Measure();
    SetAnchoredPosition(offset);
}

void AnchoredRect::Stretch(Vec2 margin) {
    _anchors = {anchor::BOTTOM_LEFT, anchor::TOP_RIGHT};
    _sizeOffset = margin * -2.0f;
    Measure();
    // Shifts the pivot to even out the margins. With a margin of 10 and a pivot at 0, the offset
    // is -20 * -0.5 = 10, so the left edge sits 10 inside.
    SetAnchoredPosition(_sizeOffset * (_pivot - anchor::CENTRE));
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    MeasureAndFollow();
}

void AnchoredRect::SetSizeOffset(Vec2 offset) {
    _sizeOffset = offset;
    // The origin doesn't depend on the size offset, so the pivot stays put and the rectangle grows
    // around it.
    Measure();
}

Vec2 AnchoredRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - _origin;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({_origin + position, Owner().LocalPosition().z});
}

Rect AnchoredRect::ScreenBounds() const {
    const Transform& toScreen = Owner().WorldTransform();
    // Turned by 90 degrees, a 100 by 50 rectangle gives (0, 100) + (50, 0), a box of 50 by 100.
    const Vec2 size = glm::abs(toScreen.xAxis) * Size().x + glm::abs(toScreen.yAxis) * Size().y;
    return Rect::Around(toScreen.Point(_bounds.Centre()), size);
}

std::optional<Vec2> AnchoredRect::ScreenToLocal(Vec2 screen) const {
    const Transform& toScreen = Owner().WorldTransform();
    if (!toScreen.IsInvertible()) return std::nullopt;
    return toScreen.InversePoint(screen);
}

bool AnchoredRect::ContainsScreenPoint(Vec2 screen) const {
    // Lets a cover of the whole screen catch the outermost pixels, however its scale rounds.
    constexpr float SLACK = 1e-3f;
    const std::optional<Vec2> local = ScreenToLocal(screen);
    return local && Rect{_bounds.min - SLACK, _bounds.max + SLACK}.Contains(*local);
}

void AnchoredRect::OnAttach() {
    Measure();
}

void AnchoredRect::OnParentChanged() {
    Measure();
}

void AnchoredRect::Measure() {
    const SceneObject* parent = Owner().Parent();
    const AnchoredRect* outer = parent ? parent->Get<AnchoredRect>() : nullptr;
    const Rect frame = outer ? outer->_bounds : Rect{};
    const Rect span{frame.At(_anchors.min), frame.At(_anchors.max)};
    const Vec2 size = glm::max(span.Size() + _sizeOffset, Vec2(0));
    // The pivot is the zero point: a size of 200 by 100 with the pivot (0.5, 0) spans (-100, 0) to
    // (100, 100).
    const Rect bounds{-size * _pivot, size * (1.0f - _pivot)};

    _origin = span.At(_pivot);
    // The origin is already stored, as it can change while the bounds don't. Children depend on
    // the bounds alone, so equal bounds end the recursion here.
    if (std::exchange(_bounds, bounds) == bounds) return;
    MarkCanvasOf(Owner());
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        if (auto* inner = Owner().Child(i).Get<AnchoredRect>()) inner->MeasureAndFollow();
    }
}

void AnchoredRect::MeasureAndFollow() {
    // Read against the old origin, before `Measure` replaces it. If the origin goes from 50 to 80,
    // a local position of 60 becomes 90 and the anchored one stays 10.
    const Vec2 position = AnchoredPosition();
    Measure();
    SetAnchoredPosition(position);
}

}  // namespace engine
