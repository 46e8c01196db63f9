/*
 * Builds the slab with the move counter, the goal bar and the timer, and returns the counter's box
 * for the level title. The slab, its rows and their bars are placed with Span, so they widen with
 * the screen, while the counter and the clock keep a fixed width. AddRow makes a row with its icon
 * and AddBar puts a slider on it.
 */
#include "scenes/hud/status_panel.h"

#include <utility>

#include "engine/ui/slider.h"
#include "presentation/hud/game_move_counter.h"
#include "presentation/hud/level_goal_progress.h"
#include "presentation/hud/level_timer_progress.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::AnchoredRect;
using engine::Image;
using engine::SceneObject;
using engine::Slider;
namespace anchor = engine::anchor;

constexpr float BAR_HEIGHT = 48;
constexpr float ICON_SIZE = 56;
constexpr float CLOCK_WIDTH = 132;

/// A strip that runs across its parent, however wide the screen makes that.
struct Strip {
    // The gap kept to the parent's left edge, as `right` is to its right edge.
    float left = 0;
    float right = 0;
    float height = 0;
    // The height on the parent that the strip is tied to: 0.5 is the middle and 1 the top.
    float anchorY = 0.5f;
    float y = 0;  ///< From the anchor to the strip's middle.
};

// The anchors lie on the parent's two sides, so the size offset is added to the parent's width.
// With left 260 and right 30 in a parent 1000 wide, the strip is 1000 - 290 = 710 wide and its
// middle moves 115 to the right, so it runs from 260 to 970. The object must already have an
// AnchoredRect.
SceneObject& Span(SceneObject& object, const Strip& strip) {
    auto& rect = *object.Get<AnchoredRect>();
    rect.SetAnchors({0, strip.anchorY}, {1, strip.anchorY});
    rect.SetSizeOffset({-strip.left - strip.right, strip.height});
    rect.SetAnchoredPosition({(strip.left - strip.right) / 2, strip.y});
    return object;
}

SceneObject& AddRow(SceneObject& panel, std::string name, float y, std::string_view icon) {
    SceneObject& row = AddBox(panel, std::move(name));
    AddPicture(
        row, "Icon",
        {.anchor = anchor::LEFT, .offset = {ICON_SIZE / 2, 0}, .size = {ICON_SIZE, ICON_SIZE}},
        icon);
    // The move counter ends 126 + 105 = 231 from the panel's left edge, so a row that starts at
    // 260 clears it by 29.
    return Span(row, {.left = 260, .right = 30, .height = ICON_SIZE, .y = y});
}

/// `stub` is the width that the fill keeps at the slider's minimum.
Slider& AddBar(SceneObject& row, std::string name, float right, std::string_view sprite,
               float stub) {
    SceneObject& bar = AddRounded(row, std::move(name), {}, BAR_HEIGHT / 2, theme::TRACK).Owner();
    Span(bar, {.left = ICON_SIZE + 18, .right = right, .height = BAR_HEIGHT});

    // The area is drawn in by half the stub at each end and the fill is made wider than its
    // anchors by the whole stub. With the timer's stub of 52, the fill is 52 wide at the minimum
    // and still ends flush with the bar at the maximum. A stub of 0 changes nothing.
    SceneObject& area = AddBox(bar, "FillArea");
    area.Get<AnchoredRect>()->Stretch({stub / 2, 0});
    AnchoredRect& fill = AddPicture(area, "Fill", {}, sprite).Area();
    fill.SetSizeOffset({stub, 0});

    auto& slider = bar.Add<Slider>();
    slider.SetFill(fill);
    return slider;
}

Image& AddMoveCounter(SceneObject& panel) {
    Image& box = AddPicture(panel, "MoveCounter",
                            {.anchor = anchor::LEFT, .offset = {126, 0}, .size = {210, 150}},
                            "hud/counter_easy");
    AddLabel(box.Owner(), "Caption", {.offset = {0, 44}, .size = {170, 40}}, "MOVES",
             theme::TEXT_CAPTION, theme::SOFT_INK);
    auto& moves = AddLabel(box.Owner(), "TextMoves", {.offset = {0, -20}, .size = {170, 90}}, "0",
                           theme::TEXT_TITLE);

    auto& counter = box.Owner().Add<GameMoveCounter>();
    counter.shotText = moves;
    // The target is the number alone, not the box with its caption.
    counter.animationTarget = moves.Area();
    return box;
}

void AddGoalBar(SceneObject& panel) {
    SceneObject& row = AddRow(panel, "LevelGoal", 39, "icons/drop");
    Slider& bar = AddBar(row, "GoalBar", 0, "hud/fill_water", 0);
    row.Add<LevelGoalProgress>().sliderProgress = bar;
}

void AddTimer(SceneObject& panel) {
    SceneObject& row = AddRow(panel, "LevelTimer", -39, "icons/clock");
    // The bar stops 14 short of the clock, which takes the last 132 of the row.
    AddBar(row, "TimerBar", CLOCK_WIDTH + 14, "hud/fill_time", BAR_HEIGHT + 4);
    AddLabel(row, "TextTimer",
             {.anchor = anchor::RIGHT,
              .offset = {-CLOCK_WIDTH / 2, 0},
              .size = {CLOCK_WIDTH, ICON_SIZE}},
             "", theme::TEXT_CLOCK);
    row.Add<LevelTimerProgress>().sprDanger = engine::LoadSprite("hud/fill_danger");
}

}  // namespace

Image& AddStatusPanel(SceneObject& canvas) {
    SceneObject& panel = AddSlab(canvas, "StatusPanel", {}, 44, theme::PAPER);
    // The slab's middle is 300 below the top of the canvas, so it covers the depths from 205 to
    // 395.
    Span(panel,
         {.left = theme::MARGIN, .right = theme::MARGIN, .height = 190, .anchorY = 1, .y = -300});

    Image& counterBox = AddMoveCounter(panel);
    AddGoalBar(panel);
    AddTimer(panel);
    return counterBox;
}

}  // namespace scenes
