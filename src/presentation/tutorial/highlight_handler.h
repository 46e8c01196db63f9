#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/mono_singleton.h"

namespace Game::Scripts::Tutorial {

/// Dims the world but for chosen objects. The main camera draws the dimming over its picture; the
/// chosen objects move to a layer of their own, which a second camera draws over both.
class HighlightHandler : public MonoSingleton<HighlightHandler> {
public:
    static constexpr int HIGHLIGHT_LAYER = 31;

    // `Init` builds whichever the scene leaves unset. Only an overlay that it built fades.
    engine::Ref<engine::Camera> highlightCamera;
    engine::Ref<engine::Canvas> overlayCanvas;

    engine::Ref<engine::Camera> HighlightCamera() const { return highlightCamera; }
    engine::Ref<engine::Canvas> OverlayCanvas() const { return overlayCanvas; }

    void Init() override;

    /// Shows the targets, with all below them, in place of the last ones. No targets is a clear.
    void HighlightObjects(const std::vector<engine::Ref<engine::SceneObject>>& targets);
    /// Dims without choosing anything.
    void ActivateHighlightImmediately();
    void ClearHighlight();

protected:
    void OnAfterUpdate() override;
    void OnDisable() override { RemoveCameraFromStack(); }
    void OnDestroy() override;

private:
    void BuildCamera();
    void BuildOverlay();
    void StackOn(engine::Camera& mainCamera) const;
    void RemoveCameraFromStack() const;
    void SyncWithMainCamera() const;
    void SaveAndSetLayersRecursive(engine::SceneObject& object);
    void RestoreLayers();
    void ShowOverlay(bool shown) const;
    void CancelFade() const { _fadeMotion.Kill(); }

    engine::Ref<engine::CanvasGroup> overlayCanvasGroup;
    std::unordered_map<engine::Ref<engine::SceneObject>, int> _originalLayers;
    engine::Tween _fadeMotion;
};

}  // namespace Game::Scripts::Tutorial
