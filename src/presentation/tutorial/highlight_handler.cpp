/*
 * Dims the picture with an overlay canvas while a second camera draws the chosen objects from a
 * layer that the main camera skips. `Init` builds what is missing and leaves both switched off.
 * Highlighting records the objects' layers, moves them and fades the dimming in; clearing puts the
 * layers back and fades it out. While the second camera is enabled, it is matched to the main one
 * after each update, so that the two pictures coincide.
 */
#include "presentation/tutorial/highlight_handler.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Game::Scripts::Tutorial {

using engine::Camera;
using engine::SceneObject;

void HighlightHandler::Init() {
    if (!highlightCamera) BuildCamera();
    if (!overlayCanvas) BuildOverlay();

    highlightCamera->SetEnabled(false);
    if (Camera* mainCamera = Camera::Main()) StackOn(*mainCamera);

    const SceneObject& overlay = overlayCanvas->Owner();
    // The overlay is only a picture, so none of its images, inactive ones included, may take the
    // touches meant for what lies below.
    for (const auto& image : overlay.FindAll<engine::Image>(engine::Inactive::Include)) {
        image->catchesTouches = false;
    }
    ShowOverlay(false);
}

void HighlightHandler::BuildCamera() {
    highlightCamera = Owner().AddChild("HighlightCamera").Add<Camera>();
    highlightCamera->clears = false;
    highlightCamera->cullingMask = Camera::MaskOf(HIGHLIGHT_LAYER);
    highlightCamera->depth = 99;
}

void HighlightHandler::BuildOverlay() {
    SceneObject& object = Owner().AddChild("OverlayCanvas");
    overlayCanvas = object.Add<engine::Canvas>();
    overlayCanvas->SetSortingOrder(999);
    overlayCanvasGroup = object.Add<engine::CanvasGroup>();
    overlayCanvasGroup->SetAlpha(0);

    auto& dark = object.AddChild("DarkOverlay").Add<engine::Image>();
    dark.Area().Stretch();
    dark.SetSolid(true);
    dark.SetColor({0, 0, 0, 0.65f});
}

void HighlightHandler::HighlightObjects(const std::vector<engine::Ref<SceneObject>>& targets) {
    if (targets.empty()) return ClearHighlight();

    // Gives the previous targets their own layers back first; otherwise they would stay lit beside
    // the new ones.
    RestoreLayers();
    for (const auto& target : targets) {
        if (target) SaveAndSetLayersRecursive(*target);
    }
    ActivateHighlightImmediately();
}

void HighlightHandler::ActivateHighlightImmediately() {
    ShowOverlay(true);
    if (highlightCamera) highlightCamera->SetEnabled(true);
    SyncWithMainCamera();

    if (!overlayCanvasGroup) return;
    // An earlier fade, perhaps one still going out, must not drive the same alpha as the new one.
    CancelFade();
    _fadeMotion = engine::tween::Fade(*overlayCanvasGroup, 0.75f, 0.25f);
}

void HighlightHandler::ClearHighlight() {
    RestoreLayers();
    if (highlightCamera) highlightCamera->SetEnabled(false);

    CancelFade();
    // With no group to fade, or with an overlay that is already hidden, there is nothing to
    // animate and it is switched off at once.
    if (!overlayCanvasGroup || !overlayCanvas || !overlayCanvas->Owner().IsActive()) {
        return ShowOverlay(false);
    }
    _fadeMotion = engine::tween::Fade(*overlayCanvasGroup, 0, 0.2f);
    _fadeMotion.OnComplete([this] { ShowOverlay(false); });
}

void HighlightHandler::OnAfterUpdate() {
    if (highlightCamera && highlightCamera->IsEnabled()) SyncWithMainCamera();
}

void HighlightHandler::OnDestroy() {
    CancelFade();
    RemoveCameraFromStack();
}

void HighlightHandler::StackOn(Camera& mainCamera) const {
    // Without this the main camera would draw the targets as well, beneath the dimming.
    mainCamera.cullingMask &= ~Camera::MaskOf(HIGHLIGHT_LAYER);
    mainCamera.isOverlay = false;
    highlightCamera->isOverlay = true;

    auto& stack = mainCamera.overlayStack;
    // This runs on every sync, so the search keeps the camera from being stacked twice.
    if (std::ranges::find(stack, highlightCamera) == stack.end()) stack.push_back(highlightCamera);
}

void HighlightHandler::RemoveCameraFromStack() const {
    if (Camera* mainCamera = Camera::Main()) std::erase(mainCamera->overlayStack, highlightCamera);
}

void HighlightHandler::SyncWithMainCamera() const {
    Camera* mainCamera = Camera::Main();
    if (!mainCamera || !highlightCamera) return;

    highlightCamera->CopyViewFrom(*mainCamera);
    // Stacks again because another camera may have become the main one since the last sync.
    StackOn(*mainCamera);
    if (overlayCanvas) overlayCanvas->SetCamera(mainCamera);
}

void HighlightHandler::SaveAndSetLayersRecursive(SceneObject& object) {
    // Keeps the first layer noted. If a parent and its child are both targets, the child is
    // visited twice: first on layer 0, say, then already on 31. The entry stays 0, so restoring
    // works.
    _originalLayers.try_emplace(object, object.Layer());
    object.SetLayer(HIGHLIGHT_LAYER);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SaveAndSetLayersRecursive(object.Child(i));
    }
}

void HighlightHandler::RestoreLayers() {
    for (const auto& [object, layer] : _originalLayers) {
        // A target may have been destroyed while it was highlighted.
        if (object) object->SetLayer(layer);
    }
    _originalLayers.clear();
}

void HighlightHandler::ShowOverlay(bool shown) const {
    if (overlayCanvas) overlayCanvas->Owner().SetActive(shown);
}

}  // namespace Game::Scripts::Tutorial
