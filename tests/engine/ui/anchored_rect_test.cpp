/*
 * Checks where a rectangle anchored to its parent ends up, in screen pixels and in canvas units.
 * The cases build a canvas, change a rectangle through its own calls or its owner's transform, and
 * read the result from the other side. On the usual screen the canvas scales by a half, so 200
 * units cover 100 pixels around MIDDLE.
 */
#include "engine/ui/anchored_rect.h"

#include "engine/ui/slider.h"
#include "support/interface_fixture.h"

namespace engine {
namespace {

using AnchoredRectTest = support::InterfaceFixture;

TEST_F(AnchoredRectTest, KeepsToItsCornerAtEveryAspect) {
    // The tighter side sets the scale: for 540x1200 it is the smaller of 540/1080 and 1200/1920, a
    // half, so the offset of 20 and 40 becomes 10 and 20 pixels.
    const std::pair<Vec2i, Rect> cases[] = {
        {{1080, 1920}, {{860, 1780}, {1060, 1880}}},
        {{540, 1200}, {{430, 1130}, {530, 1180}}},
        {{720, 960}, {{610, 890}, {710, 940}}},
    };
    for (const auto& [screen, expected] : cases) {
        config.screenSize = screen;
        Restart();
        auto& corner = AddWidget<AnchoredRect>(AddCanvas());
        corner.Place(anchor::TOP_RIGHT, {-20, -40}, {200, 100}, anchor::TOP_RIGHT);
        EXPECT_EQ(corner.ScreenBounds(), expected) << screen.x << "x" << screen.y;
        EXPECT_EQ(Vec2(corner.Owner().Position()), expected.max);
    }
}

TEST_F(AnchoredRectTest, ChildrenFollowTheirParentsSizeFromWhereverTheyWereMoved) {
    auto& panel = AddWidget<AnchoredRect>(AddCanvas());
    auto& inner = AddWidget<AnchoredRect>(panel.Owner());
    auto& badge = AddWidget<AnchoredRect>(inner.Owner());
    inner.Stretch({10, 10});
    badge.Place(anchor::RIGHT, {}, {20, 20});
    badge.Owner().SetPosition({MIDDLE + Vec2(50, 5), 0});
    // 50 pixels are 100 units, and inner's right edge is 200 / 2 - 10 = 90 units from the centre,
    // which leaves 10.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(10, 10));

    panel.Owner().SetActive(false);
    panel.SetSizeOffset({400, 300});

    EXPECT_EQ(inner.Size(), Vec2(380, 280));
    // The edge is now at 190 units; with the kept 10 that makes 200, or 100 pixels.
    EXPECT_EQ(Vec2(badge.Owner().Position()), MIDDLE + Vec2(100, 5));
}

TEST_F(AnchoredRectTest, StaysInPlaceUnderANewParentAndTakesItsSize) {
    SceneObject& canvas = AddCanvas();
    auto& slot = AddWidget<AnchoredRect>(canvas);
    slot.Place(anchor::CENTRE, {100, 0}, {60, 40});
    auto& knob = AddWidget<AnchoredRect>(canvas);
    knob.Stretch();

    knob.Owner().SetParent(slot.Owner());

    EXPECT_EQ(knob.ScreenBounds(), Rect::Around(MIDDLE, {30, 20}));
    EXPECT_EQ(knob.AnchoredPosition(), Vec2(-100, 0));
}

TEST_F(AnchoredRectTest, ConvertsScreenPointsUnlessScaledToNothing) {
    auto& rect = AddWidget<AnchoredRect>(AddCanvas());
    rect.Owner().SetLocalScale(4);
    EXPECT_EQ(rect.Owner().WorldTransform().Point({10, -5}), MIDDLE + Vec2(20, -10));
    EXPECT_EQ(rect.ScreenToLocal(MIDDLE + Vec2(20, -10)), Vec2(10, -5));

    rect.Owner().SetLocalScale(0);
    EXPECT_FALSE(rect.ScreenToLocal(MIDDLE));
    EXPECT_FALSE(rect.ContainsScreenPoint(MIDDLE));
}

TEST_F(AnchoredRectTest, ASliderFillsItsShareOfTheRangeFromTheLeft) {
    auto& slider = AddWidget<Slider>(AddCanvas());
    auto& fill = AddWidget<AnchoredRect>(slider.Owner(), {0, 0});
    slider.SetFill(fill);
    slider.SetRange(2, 6);

    // 3 lies a quarter of the way from 2 to 6, so it fills 25 of 100 pixels; 9 and -1 are clamped
    // to the ends.
    for (const auto& [value, width] : {std::pair(3, 25), std::pair(9, 100), std::pair(-1, 0)}) {
        slider.SetValue(value);
        EXPECT_EQ(fill.ScreenBounds(), (Rect{{220, 455}, {220 + width, 505}})) << value;
    }
    EXPECT_EQ(slider.Value(), 2);
}

}  // namespace
}  // namespace engine
