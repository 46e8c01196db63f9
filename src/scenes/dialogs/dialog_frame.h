#pragma once

#include <string>

#include "engine/ui/canvas_group.h"
#include "presentation/dialogs/dialog.h"
#include "scenes/widgets.h"

namespace scenes {

struct DialogStyle {
    std::string title;
    theme::Finish ribbon = theme::BLUE;
    float height = 820;  ///< Of the panel. The ribbon covers the top 90 of it.
    int sortingOrder = theme::canvas_order::DIALOGS;
};

/// What every dialog looks like: a white panel under a title ribbon, in the middle of a dimmed
/// backdrop that catches every touch.
struct DialogFrame {
    static constexpr float WIDTH = 820;
    static constexpr engine::Vec2 BUTTON_SIZE{620, 140};
    static constexpr float BUTTON_RADIUS = 48;

    engine::SceneObject& root;  ///< A canvas of its own, inactive.
    engine::CanvasGroup& group;
    engine::SceneObject& panel;
    engine::Label& title;

    /// Adds the dialog's component to the root, wired to the panel and the group.
    template <std::derived_from<Game::Scripts::Dialogs::Dialog> T>
    T& Add() const {
        T& dialog = root.Add<T>();
        dialog.panel = panel;
        dialog.canvasGroup = group;
        return dialog;
    }
};

DialogFrame AddDialogFrame(engine::SceneObject& scene, std::string name, const DialogStyle& style);

/// A button of `DialogFrame::BUTTON_SIZE`, centred `height` above the bottom of `parent`. Its
/// caption is the child "Caption".
engine::Button& AddDialogButton(engine::SceneObject& parent, std::string name, float height,
                                std::string caption, theme::Finish finish);
/// The same in a holder of its own, its parent, so that a dialog can scale the one while a press
/// scales the other.
engine::Button& AddHeldButton(engine::SceneObject& parent, const std::string& name, float height,
                              std::string caption, theme::Finish finish);

}  // namespace scenes
