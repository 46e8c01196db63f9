#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Fractions of a rectangle, for anchors and pivots.
namespace anchor {
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f};
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM{0.5f, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
}  // namespace anchor

/// The rectangle of an interface object, tied to its parent's by two anchors. A parent with no
/// rectangle counts as a point.
///
/// The object's position is the pivot's, and stays the only record of where the rectangle is, so
/// it may be set or tweened like any other. Changing the anchors or the parent's size
/// keeps the anchored position; changing the parent keeps the place on the screen.
class AnchoredRect : public Component {
public:
    /// Gives it a fixed size, with its pivot `offset` away from the point `at` of its parent.
    void Place(Vec2 at, Vec2 offset, Vec2 size, Vec2 pivot = anchor::CENTRE);
    /// Makes it cover its parent, but for a margin on each side.
    void Stretch(Vec2 margin = {});

    /// As fractions of the parent's rectangle.
    void SetAnchors(Vec2 min, Vec2 max);
    /// What it measures beyond the span of its anchors: its whole size, where they meet.
    void SetSizeOffset(Vec2 offset);
    /// The pivot's distance from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _bounds.Size(); }
    /// In the object's own units, the pivot being at 0.
    const Rect& LocalBounds() const { return _bounds; }

    /// The upright box around it, in screen pixels. Its pivot there is the object's position.
    Rect ScreenBounds() const;
    /// Empty while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

protected:
    void OnAttach() override;
    void OnParentChanged() override;

private:
    /// Works out the bounds and the origin from the parent's, and has the children follow.
    void Measure();
    void MeasureAndFollow();

    Rect _anchors{anchor::CENTRE, anchor::CENTRE};
    Vec2 _pivot = anchor::CENTRE;
    Vec2 _sizeOffset{};
    Rect _bounds;
    Vec2 _origin{};  ///< The local position at which the anchored position is 0.
};

}  // namespace engine
