/*
 * Builds the settings dialog: a framed panel with three switch rows, two page buttons, a version
 * line, a close button and the developer panel. AddSettingsDialog makes the frame and the dialog
 * component first, because the toggles and the version label are stored in that component and the
 * clicks and value changes are bound to its handlers. The helpers each lay out a single row or
 * button and return it, so the caller decides what it does.
 */
#include "scenes/dialogs/settings_dialog.h"

#include "presentation/dialogs/settings_dialog.h"
#include "presentation/dialogs/settings_toggle.h"
#include "presentation/hud/ui_button_animation.h"
#include "scenes/dialogs/close_button.h"
#include "scenes/dialogs/developer_panel.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Game::Scripts::Dialogs::SettingsDialog;
namespace anchor = engine::anchor;

constexpr float ROW_WIDTH = 680;

// The knob's two rest positions are empty boxes, 40 to either side of the track's middle, and the
// knob is created under the off one with the track in the off colour. The knob reaches 40 + 34 =
// 74 from the middle of a track whose half width is 84, so 10 is left at the ends, the same as
// above and below it: (88 - 68) / 2.
void DressSwitch(SettingsToggle& toggle) {
    constexpr engine::Vec2 KNOB{68, 68};
    constexpr float TRAVEL = 40;

    const Box box{.anchor = anchor::RIGHT, .offset = {-114, 0}, .size = {168, 88}};
    engine::Image& track = AddRounded(toggle.Owner(), "Track", box, 44, theme::PAPER.lip);
    SceneObject& off = AddBox(track.Owner(), "SlotOff", {.offset = {-TRAVEL, 0}, .size = KNOB});
    SceneObject& on = AddBox(track.Owner(), "SlotOn", {.offset = {TRAVEL, 0}, .size = KNOB});

    toggle.imgBackground = track;
    toggle.imgKnob = AddPicture(off, "Knob", {.size = KNOB}, "ui/disc");
    toggle.inactiveKnobPosition = off;
    toggle.activeKnobPosition = on;
    toggle.inactiveBgColor = theme::PAPER.lip;
    toggle.activeBgColor = theme::GREEN.face;
}

/// The whole row takes the tap. `depth` is from the panel's top to the row's centre.
SettingsToggle& AddSwitchRow(SceneObject& panel, const std::string& caption, std::string_view icon,
                             float depth) {
    const Box box{.anchor = anchor::TOP, .offset = {0, -depth}, .size = {ROW_WIDTH, 136}};
    // The caption also names the object, so "Music" gives "ToggleMusic", and a changed caption
    // renames the row too.
    SceneObject& row = AddRounded(panel, "Toggle" + caption, box, 40, theme::WELL).Owner();
    AddPicture(row, "Icon", {.anchor = anchor::LEFT, .offset = {74, 0}, .size = {76, 76}}, icon,
               theme::INK);
    AddLabel(row, "Caption", {.offset = {-44, 0}, .size = {320, 100}}, caption, theme::TEXT_BODY)
        .EditFormat(
            [](engine::TextFormat& format) { format.horizontal = engine::HorizontalAlign::Left; });

    auto& toggle = row.Add<SettingsToggle>();
    toggle.SetPressedScale(0.98f);
    DressSwitch(toggle);
    return toggle;
}

/// `side` is -1 for the left half of the row and 1 for the right.
engine::Button& AddPageButton(SceneObject& panel, const std::string& caption, float side) {
    constexpr float WIDTH = 328;

    // The centres lie (680 - 328) / 2 = 176 to either side, so the outer edges line up with the
    // rows at 176 + 164 = 340 and 24 is left between the two buttons.
    const Box box{.anchor = anchor::BOTTOM,
                  .offset = {side * (ROW_WIDTH - WIDTH) / 2, 200},
                  .size = {WIDTH, 116}};
    engine::Button& button = AddButton(panel, "Button" + caption, box, 40, theme::BLUE);
    AddLabel(button.Owner(), "Caption", {}, caption, theme::TEXT_BODY, theme::WHITE);
    button.Owner().Add<Brenvale::Scripts::UI::UIButtonAnimation>();
    return button;
}

}  // namespace

void AddSettingsDialog(SceneObject& scene) {
    const DialogFrame frame = AddDialogFrame(
        scene, "SettingsDialog",
        {.title = "SETTINGS", .height = 890, .sortingOrder = theme::canvas_order::SETTINGS});
    SceneObject& panel = frame.panel;
    auto& dialog = frame.Add<SettingsDialog>();

    // The depths step by 160 and a row is 136 high, which leaves 24 between rows: the first ends
    // at 204 + 68 = 272 and the second starts at 364 - 68 = 296.
    dialog.musicToggle = AddSwitchRow(panel, "Music", "icons/music", 204);
    dialog.musicToggle->onValueChanged.Add(&dialog, &SettingsDialog::OnMusicSettingsChanged);
    dialog.soundFxToggle = AddSwitchRow(panel, "Sound", "icons/sound", 364);
    dialog.soundFxToggle->onValueChanged.Add(&dialog, &SettingsDialog::OnSoundFxSettingsChanged);
    dialog.vibrationToggle = AddSwitchRow(panel, "Vibration", "icons/vibration", 524);
    dialog.vibrationToggle->onValueChanged.Add(&dialog,
                                               &SettingsDialog::OnVibrationSettingsChanged);

    AddPageButton(panel, "Privacy", -1).onClick.Add(&dialog, &SettingsDialog::PrivacyPolicyHandler);
    AddPageButton(panel, "Terms", 1).onClick.Add(&dialog, &SettingsDialog::TermsOfServiceHandler);
    // The label is created empty and handed to the dialog, as no version text is known here.
    dialog.txtVersion =
        AddLabel(panel, "TextVersion",
                 {.anchor = anchor::BOTTOM, .offset = {0, 68}, .size = {ROW_WIDTH, 60}}, "",
                 theme::TEXT_SMALL, theme::SOFT_INK);
    AddCloseButton(frame).onClick.Add(&dialog, &SettingsDialog::CloseDialog);
    AddDeveloperPanel(panel);
}

}  // namespace scenes
