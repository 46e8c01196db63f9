/*
 * Keeps the two zoom buttons enabled only while the zoom controller can go further that way.
 * Events, clicks and the frame update all lead to `UpdateButtonStates`, which asks the controller
 * afresh each time, so no copy of the zoom state can go stale.
 */
#include "presentation/hud/zoom_button_hud.h"

#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "gameplay/camera/camera_adjustor.h"
#include "gameplay/camera/camera_zoom_controller.h"

using engine::Button;
using Game::Scripts::Utils::CameraAdjustor;

namespace {

/// In any letter case. `word` is in lower case.
bool Mentions(std::string name, std::string_view word) {
    // `name` is a copy, so the object keeps its own. "BtnZoomOUT" becomes "btnzoomout", which
    // contains "out".
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name.find(word) != std::string::npos;
}

/// The button of the child called `childName`, or else the first whose name mentions `word`.
engine::Ref<Button> FindButton(const engine::SceneObject& root, std::string_view childName,
                               std::string_view word) {
    // A child with the exact name settles the search, and the looser match by word is then not
    // tried.
    if (const auto* child = root.FindChild(childName)) return child->Get<Button>();
    for (const auto& button : root.FindAll<Button>(engine::Inactive::Include)) {
        if (Mentions(button->Owner().name, word)) return button;
    }
    return nullptr;
}

}  // namespace

void ZoomButtonHUD::OnEnable() {
    using Self = ZoomButtonHUD;
    ResolveReferences();
    Listen(this, Controller::OnZoomStateChanged, &Self::HandleZoomStateChanged);
    Listen(this, CameraAdjustor::OnAdjustCameraSizeComplete, &Self::HandleCameraAdjustComplete);
    UpdateButtonStates();
}

// Fills only what is still empty, so it can be called again without replacing what the scene or an
// earlier call has set.
void ZoomButtonHUD::ResolveReferences() {
    if (!buttonZoomIn) buttonZoomIn = FindButton(Owner(), "ButtonZoomIn", "in");
    if (!buttonZoomOut) buttonZoomOut = FindButton(Owner(), "ButtonZoomOut", "out");
    if (!zoomController) zoomController = engine::World::Get().Find<Controller>();
}

void ZoomButtonHUD::HandleZoomStateChanged(engine::Ref<Controller> controller) {
    // News from another controller is ignored. While none is known yet, the update is let through
    // because it also looks for one.
    if (!zoomController || controller == zoomController) UpdateButtonStates();
}

void ZoomButtonHUD::HandleZoomInClicked() {
    if (!zoomController) return;
    zoomController->ZoomIn(zoomStep);
    UpdateButtonStates();
}

void ZoomButtonHUD::HandleZoomOutClicked() {
    if (!zoomController) return;
    zoomController->ZoomOut(zoomStep);
    UpdateButtonStates();
}

void ZoomButtonHUD::UpdateButtonStates() {
    // The controller may appear later than these buttons, so the search is repeated on each update
    // until it succeeds.
    if (!zoomController) ResolveReferences();
    // `ready` is tested first below, so a missing or uninitialised controller is never asked about
    // its limits and both buttons stay disabled.
    const bool ready = zoomController && zoomController->IsInitialized();
    if (buttonZoomIn) buttonZoomIn->SetInteractable(ready && zoomController->CanZoomIn());
    if (buttonZoomOut) buttonZoomOut->SetInteractable(ready && zoomController->CanZoomOut());
}
