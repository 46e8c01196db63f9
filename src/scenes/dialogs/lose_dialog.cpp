/*
 * Builds the dialog for a lost game. Two tiles show what a continue gives, and below them are the
 * continue and replay buttons, with a pill under the panel for looking at the board. The amounts
 * come from the dialog's own constants, so the tiles can't disagree with them.
 */
#include "scenes/dialogs/lose_dialog.h"

#include <utility>

#include <fmt/core.h>

#include "presentation/dialogs/lose_game_dialog.h"
#include "presentation/dialogs/lose_game_popup_animator.h"
#include "scenes/dialogs/dialog_frame.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Game::Scripts::Dialogs::LoseGameDialog;
namespace anchor = engine::anchor;

/// A tile that names one thing that a continue buys.
LoseGamePopupAnimator& AddOffer(SceneObject& panel, float x, int amount, std::string unit) {
    // The tiles are 290 wide and centred at -165 and 165, so they leave a gap of 40 in the middle.
    SceneObject& tile =
        AddRounded(panel, "Offer", {.anchor = anchor::TOP, .offset = {x, -270}, .size = {290, 260}},
                   40, theme::WELL)
            .Owner();
    AddLabel(tile, "TextOffer", {.offset = {0, 32}, .size = {250, 140}}, fmt::format("+{}", amount),
             theme::TEXT_FIGURE);
    AddLabel(tile, "TextOfferUnit", {.offset = {0, -70}, .size = {250, 70}}, std::move(unit),
             theme::TEXT_HINT, theme::SOFT_INK);

    auto& pulse = tile.Add<LoseGamePopupAnimator>();
    // The animator scales the whole tile, so both labels grow with it, by a twentieth at the peak.
    pulse.tfDockScaler = tile;
    pulse.scaleTo = engine::Vec3(1.05f);
    return pulse;
}

void AddOffers(SceneObject& panel, LoseGameDialog& dialog) {
    auto& moves = AddOffer(panel, -165, LoseGameDialog::MOVE_ADD_CONTINUE, "moves");
    auto& time =
        AddOffer(panel, 165, engine::RoundToInt(LoseGameDialog::TIME_ADD_CONTINUE), "seconds");
    // The second tile waits for as long as one animation of the first lasts.
    time.startDelay = moves.animationDuration;  // They take turns.
    dialog.loseGamePopupAnimator = {moves, time};
}

void AddContinueButton(SceneObject& panel, LoseGameDialog& dialog) {
    auto& button = AddDialogButton(panel, "ButtonContinue", 322, "Continue", theme::GREEN);
    button.onClick.Add(&dialog, &LoseGameDialog::ClickContinuePlaying);
    dialog.btnContinue = button;

    SceneObject& object = button.Owner();
    // A white tint leaves the colours alone, so the grey cover by itself shows that the button is
    // disabled.
    button.SetDisabledTint(theme::WHITE);
    button.SetDisabledCover(
        AddSlab(object, "Unaffordable", {}, DialogFrame::BUTTON_RADIUS, theme::GREY));

    SceneObject& caption = *object.FindChild("Caption");
    // Makes room for the cost. The caption now spans -238 to 62 from the centre, and the cost runs
    // from 62 to 218.
    caption.Get<engine::AnchoredRect>()->Place(anchor::CENTRE, {-88, 0}, {300, 120});
    // The cover was added after the caption and would hide it. The cost is added later still, so
    // it needs no move.
    caption.MoveToLastSibling();
    dialog.txtCost = AddLabel(object, "TextCost", {.offset = {140, 0}, .size = {156, 120}}, "",
                              theme::TEXT_BUTTON, theme::WHITE);
}

engine::Button& AddRevealButton(SceneObject& panel) {
    // The negative offset puts the pill outside the panel, with its top edge 78 below the panel's
    // bottom.
    SceneObject& pill =
        AddRounded(panel, "ButtonHoldToReveal",
                   {.anchor = anchor::BOTTOM, .offset = {0, -130}, .size = {500, 104}}, 52,
                   theme::SMOKE)
            .Owner();
    AddLabel(pill, "Caption", {.size = {440, 80}}, "Hold to see the board", theme::TEXT_HINT,
             theme::WHITE);
    return pill.Add<engine::Button>();
}

}  // namespace

void AddLoseDialog(SceneObject& scene) {
    const DialogFrame frame =
        AddDialogFrame(scene, "LoseGameDialog", {.ribbon = theme::RED, .height = 860});
    auto& dialog = frame.Add<LoseGameDialog>();
    dialog.txtTitle = frame.title;
    AddOffers(frame.panel, dialog);
    AddContinueButton(frame.panel, dialog);
    // Replay spans 68 to 208 above the bottom and Continue 252 to 392, so 44 lies between them.
    AddDialogButton(frame.panel, "ButtonReplay", 138, "Replay", theme::ORANGE)
        .onClick.Add(&dialog, &LoseGameDialog::ClickReplay);
    dialog.btnHoldToReveal = AddRevealButton(frame.panel);
}

}  // namespace scenes
