/*
 * Builds the two zoom buttons in the bottom right corner, out on the left and in on the right. One
 * box holds the pair and carries the ZoomButtonHUD whose handlers the clicks call.
 */
#include "scenes/hud/zoom_buttons.h"

#include <utility>

#include "presentation/hud/zoom_button_hud.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;
namespace anchor = engine::anchor;

constexpr float SIZE = 116;
constexpr float GAP = 16;

engine::Button& AddZoomButton(SceneObject& pair, std::string name, float x, std::string_view icon) {
    auto& button = AddButton(pair, std::move(name), {.offset = {x, 0}, .size = {SIZE, SIZE}}, 36,
                             theme::PAPER);
    AddPicture(button.Owner(), "Icon", {.size = {68, 68}}, icon, theme::INK);
    return button;
}

}  // namespace

void AddZoomButtons(SceneObject& canvas) {
    // The pair is 2 * 116 + 16 = 248 wide and each centre lies 66 from its middle. A button then
    // runs from 8 to 124, which leaves the gap of 16 and ends at the box's edge.
    constexpr float WIDTH = 2 * SIZE + GAP;
    constexpr float APART = (SIZE + GAP) / 2;

    SceneObject& pair = AddBox(canvas, "ZoomButtons",
                               {.anchor = anchor::BOTTOM_RIGHT,
                                .offset = {-theme::MARGIN - WIDTH / 2, 134},
                                .size = {WIDTH, SIZE}});
    auto& zoomOut = AddZoomButton(pair, "ButtonZoomOut", -APART, "icons/minus");
    auto& zoomIn = AddZoomButton(pair, "ButtonZoomIn", APART, "icons/plus");

    auto& hud = pair.Add<ZoomButtonHUD>();
    zoomOut.onClick.Add(&hud, &ZoomButtonHUD::HandleZoomOutClicked);
    zoomIn.onClick.Add(&hud, &ZoomButtonHUD::HandleZoomInClicked);
}

}  // namespace scenes
