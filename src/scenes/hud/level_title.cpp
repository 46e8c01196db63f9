#include "scenes/hud/level_title.h"

#include "presentation/hud/level_top_ui.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::SceneObject;
namespace anchor = engine::anchor;

void AddLevelTitle(SceneObject& canvas, engine::Image& counterBox) {
    constexpr engine::Vec2 FACE{360, theme::TOP_ROW_HEIGHT};

    SceneObject& root =
        AddBox(canvas, "LevelTitle",
               {.anchor = anchor::TOP, .offset = {0, -theme::TOP_ROW_DEPTH}, .size = FACE});
    auto& title = root.Add<LevelTopUI>();
    title.imgCounterBox = counterBox;

    // A tag's picture includes its lip.
    const Box tag{.offset = {0, -theme::LIP / 2}, .size = {FACE.x, FACE.y + theme::LIP}};
    title.imgTagBox = AddPicture(root, "Tag", tag, "hud/tag_easy");
    title.txtLevel =
        AddLabel(root, "TextLevel", {.size = {256, FACE.y}}, "", theme::TEXT_BODY, theme::WHITE);
    title.textMoveDistance = -18;

    // On the tag's right end, since the coin counter leaves no room at its left.
    SceneObject& seat = AddBox(root, "HardIconSeat",
                               {.anchor = anchor::RIGHT, .offset = {8, -2}, .size = {136, 136}});
    title.tfHardIconParent = seat;
    title.imgHardIcon = AddPicture(seat, "HardIcon", {}, "icons/flame");
}

}  // namespace scenes
