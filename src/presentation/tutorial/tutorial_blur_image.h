#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Game::Scripts::Tutorial {

/// A black panel that fades in over the screen, over half of it, or over one object. Durations are
/// in seconds.
class TutorialBlurImage : public engine::Component {
public:
    engine::Ref<engine::AnchoredRect> blurBlackTf;
    engine::Ref<engine::Image> imageBlur;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void ShowBlur(float durationFade);
    void ShowBlurHaftScreen(bool isLeft, float durationFade, std::function<void()> onComplete);
    /// Puts the panel where the main camera shows `tfMapping`.
    void ShowBlurImage(const engine::SceneObject& tfMapping, float durationFade);
    /// Fades out, then deactivates the image for good.
    void HideBlurImage();

protected:
    void OnDestroy() override;

private:
    engine::Tween FadeTo(float alpha, float seconds);
};

}  // namespace Game::Scripts::Tutorial
