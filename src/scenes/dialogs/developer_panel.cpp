/*
 * Builds a slab of developer controls below the settings panel: a level field, a floor toggle and
 * four commands. Each control is placed by grid cell and calls a method of the DevSettingPanel
 * component on the slab.
 */
#include "scenes/dialogs/developer_panel.h"

#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "presentation/dialogs/dev_setting_panel.h"
#include "scenes/dialogs/dialog_frame.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Game::Scripts::Dialogs::DevSettingPanel;

/// A place in the panel's grid of three columns and two rows.
Box GridCell(float column, float row) {
    // Offsets run from the slab's centre, with column 1 in the middle. Column 2, row 1 gives x =
    // 250 and y = -60. Steps of 250 and 130 leave gaps of 20 and 30 between cells.
    return {.offset = {(column - 1) * 250, 70 - row * 130}, .size = {230, 100}};
}

void AddCommand(DevSettingPanel& panel, const std::string& caption, const Box& box,
                void (DevSettingPanel::*command)()) {
    engine::Button& button = AddButton(panel.Owner(), "Button" + caption, box, 32, theme::NAVY);
    AddLabel(button.Owner(), "Caption", {}, caption, theme::TEXT_SMALL, theme::WHITE);
    button.onClick.Add(&panel, command);
}

}  // namespace

void AddDeveloperPanel(SceneObject& settingsPanel) {
    // The centre is 190 below the panel's bottom edge and half the height is 150, which leaves a
    // gap of 40.
    const Box box{
        .anchor = engine::anchor::BOTTOM, .offset = {0, -190}, .size = {DialogFrame::WIDTH, 300}};
    SceneObject& slab = AddSlab(settingsPanel, "DevSettingPanel", box, 48, theme::PAPER);
    auto& panel = slab.Add<DevSettingPanel>();

    SceneObject& field = AddRounded(slab, "InputLevel", GridCell(0, 0), 32, theme::WELL).Owner();
    panel.iptLevel = field.Add<engine::TextField>();
    panel.iptLevel->label = AddLabel(field, "Text", {}, "", theme::TEXT_BODY);

    engine::Label& floor = AddLabel(slab, "ToggleGreyFloor", GridCell(2, 0), "", theme::TEXT_SMALL);
    const auto showFloor = [&floor](bool grey) {
        floor.SetText(grey ? "Grey floor" : "Plain floor");
    };
    // The label starts empty and the listener runs only on a change, so the first text is set by
    // hand.
    showFloor(false);
    panel.toggleGreyFloor = floor.Owner().Add<engine::Toggle>();
    panel.toggleGreyFloor->onValueChanged.Add(&floor, showFloor);
    panel.toggleGreyFloor->onValueChanged.Add(&panel, &DevSettingPanel::OnToggleGreyFloor);

    AddCommand(panel, "Jump", GridCell(1, 0), &DevSettingPanel::ClickJumpLevel);
    AddCommand(panel, "Back", GridCell(0, 1), &DevSettingPanel::ClickPreviousLevel);
    AddCommand(panel, "Reload", GridCell(1, 1), &DevSettingPanel::OnLoadLevel);
    AddCommand(panel, "Forward", GridCell(2, 1), &DevSettingPanel::ClickNextLevel);
}

}  // namespace scenes
