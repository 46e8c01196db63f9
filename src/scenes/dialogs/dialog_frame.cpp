/*
 * Builds the parts that dialogs share: a canvas with a backdrop, a panel, a ribbon and a title,
 * and the large buttons. The caller gets references to these parts, adds its component through the
 * frame and then fills the panel.
 */
#include "scenes/dialogs/dialog_frame.h"

#include <utility>

namespace scenes {
namespace {

using engine::SceneObject;
namespace anchor = engine::anchor;

Box ButtonBox(float height) {
    return {.anchor = anchor::BOTTOM, .offset = {0, height}, .size = DialogFrame::BUTTON_SIZE};
}

}  // namespace

DialogFrame AddDialogFrame(SceneObject& scene, std::string name, const DialogStyle& style) {
    SceneObject& root = AddCanvas(scene, std::move(name), style.sortingOrder);
    // The dialog starts hidden, before any of its parts exist.
    root.SetActive(false);
    auto& group = root.Add<engine::CanvasGroup>();
    // Added before the panel, so it lies beneath and takes just the touches that miss the panel's
    // controls.
    AddSolid(root, "Backdrop", theme::BACKDROP).catchesTouches = true;

    SceneObject& panel =
        AddSlab(root, "Panel", {.size = {DialogFrame::WIDTH, style.height}}, 64, theme::PAPER);
    SceneObject& ribbon =
        AddSlab(panel, "Ribbon", {.anchor = anchor::TOP, .offset = {0, -4}, .size = {700, 150}}, 56,
                style.ribbon);
    engine::Label& title = AddLabel(ribbon, "TextTitle", {.size = {620, 130}}, style.title,
                                    theme::TEXT_TITLE, theme::WHITE);
    return {.root = root, .group = group, .panel = panel, .title = title};
}

engine::Button& AddDialogButton(SceneObject& parent, std::string name, float height,
                                std::string caption, theme::Finish finish) {
    const Box box = ButtonBox(height);
    engine::Button& button =
        AddButton(parent, std::move(name), box, DialogFrame::BUTTON_RADIUS, finish);
    // The caption is inset by 30 at each side and 10 above and below, which leaves 560 by 120.
    AddLabel(button.Owner(), "Caption", {.size = box.size - engine::Vec2(60, 20)},
             std::move(caption), theme::TEXT_BUTTON, theme::WHITE);
    return button;
}

engine::Button& AddHeldButton(SceneObject& parent, const std::string& name, float height,
                              std::string caption, theme::Finish finish) {
    const Box box = ButtonBox(height);
    SceneObject& holder = AddBox(parent, name + "Holder", box);
    // The holder is as large as the button, so half its height, 70, centres the button in it.
    return AddDialogButton(holder, name, box.size.y / 2, std::move(caption), finish);
}

}  // namespace scenes
