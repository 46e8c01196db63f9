/*
 * Builds the win dialog: a framed panel with a level line, a reward on a halo and two buttons.
 * AddWinDialog makes the frame and the dialog component, then the helpers create their objects and
 * store them in the component's fields. The level line, the reward amount and the doubling
 * button's caption are created empty. The backdrop is moved to a canvas of its own, so that it can
 * be sorted apart from the panel.
 */
#include "scenes/dialogs/win_dialog.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "presentation/dialogs/win_game_dialog.h"
#include "scenes/dialogs/dialog_frame.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Game::Scripts::Dialogs::WinGameDialog;
namespace anchor = engine::anchor;

// The coin and the amount are children of the halo, so their offsets count from its middle. The
// coin reaches down to 34 - 85 = -51 and the amount's box starts at -92 + 42 = -50, right beneath
// it.
void AddReward(SceneObject& panel, WinGameDialog& dialog) {
    SceneObject& halo = AddPicture(panel, "Halo", {.offset = {0, 15}, .size = {300, 300}},
                                   "ui/disc", theme::PALE_GOLD)
                            .Owner();
    dialog.iconGoldRect =
        AddPicture(halo, "RewardCoin", {.offset = {0, 34}, .size = {170, 170}}, "icons/coin")
            .Owner();
    dialog.txtAmountReward = AddLabel(halo, "TextReward", {.offset = {0, -92}, .size = {170, 84}},
                                      "", theme::TEXT_BUTTON);
}

void AddButtons(SceneObject& panel, WinGameDialog& dialog) {
    dialog.btnNextLevel = AddHeldButton(panel, "ButtonNextLevel", 138, "Next level", theme::GREEN);
    dialog.btnNextLevel->onClick.Add(&dialog, &WinGameDialog::ClickNextLevel);
    // It is only ever disabled by its own click, so it stays down.
    dialog.btnNextLevel->SetDisabledTint(dialog.btnNextLevel->PressedTint());

    dialog.btnX2Reward = AddHeldButton(panel, "ButtonX2Reward", -120, "", theme::ORANGE);
    dialog.btnX2Reward->onClick.Add(&dialog, &WinGameDialog::ClickX2Reward);
    SceneObject& doubler = dialog.btnX2Reward->Owner();
    // The label is looked up from the button it belongs to, and inactive objects are included so
    // that it is found even while hidden.
    dialog.txtCostX2Reward = doubler.Find<engine::Label>(engine::Inactive::Include);
    dialog.canvasGroupX2RewardBtn = doubler.Add<engine::CanvasGroup>();
}

/// A point far enough past the top or bottom edge for the panel to be out of sight there.
SceneObject& AddWing(SceneObject& root, std::string name, engine::Vec2 edge, float side) {
    // The side is the sign of the offset, with y pointing up, and must match the edge: 1 goes with
    // the top and -1 with the bottom. Swapped, the point would lie 560 inside the screen.
    return AddBox(root, std::move(name),
                  {.anchor = edge, .offset = {0, side * 560}, .size = {1, 1}});
}

}  // namespace

void AddWinDialog(SceneObject& scene) {
    const DialogFrame frame = AddDialogFrame(scene, "WinGameDialog", {.ribbon = theme::BLUE});
    auto& dialog = frame.Add<WinGameDialog>();
    // The confetti falls between the backdrop and the panel.
    frame.root.FindChild("Backdrop")
        ->SetParent(AddCanvas(frame.root, "BackdropCanvas", theme::canvas_order::WIN_BACKDROP));

    // No title text is passed to the frame above, so the dialog gets the label itself.
    dialog.tmpTitle = frame.title;
    dialog.startPos = AddWing(frame.root, "StartPos", anchor::TOP, 1);
    dialog.endPos = AddWing(frame.root, "EndPos", anchor::BOTTOM, -1);
    dialog.txtLevel = AddLabel(frame.panel, "TextLevelPassed",
                               {.offset = {0, 232}, .size = {700, 100}}, "", theme::TEXT_BUTTON);
    AddReward(frame.panel, dialog);
    AddButtons(frame.panel, dialog);
}

}  // namespace scenes
