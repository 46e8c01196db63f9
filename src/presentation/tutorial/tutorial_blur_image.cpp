/*
 * Fades a black panel through the alpha of its canvas group, after placing it when half the screen
 * or one object is to be covered. Every fade is made by `FadeTo`, which tags it with this
 * component, so that hiding and destruction can kill whichever is running.
 */
#include "presentation/tutorial/tutorial_blur_image.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Game::Scripts::Tutorial {

void TutorialBlurImage::ShowBlur(float durationFade) {
    FadeTo(1, durationFade);
}

void TutorialBlurImage::ShowBlurHaftScreen(bool isLeft, float durationFade,
                                           std::function<void()> onComplete) {
    // The left half spans anchors 0 to 0.5 and the right half 0.5 to 1, both at full height. The
    // zero offset and position below make the panel fill exactly that span.
    const float left = isLeft ? 0 : 0.5f;
    blurBlackTf->SetAnchors({left, 0}, {left + 0.5f, 1});
    blurBlackTf->SetSizeOffset({});
    blurBlackTf->SetAnchoredPosition({});
    canvasGroup->SetAlpha(0);
    FadeTo(1, durationFade).OnComplete(std::move(onComplete));
}

void TutorialBlurImage::ShowBlurImage(const engine::SceneObject& tfMapping, float durationFade) {
    Owner().MoveToLastSibling();
    const engine::Camera* camera = engine::Camera::Main();
    // Both early returns come before the alpha and position are touched, so a failed call starts
    // no fade.
    if (!camera) return engine::log::Warning("ShowBlurBlack: mainCamera is null");
    if (!blurBlackTf->Owner().FindInParents<engine::Canvas>()) {
        return engine::log::Warning("ShowBlurBlack: Canvas not found in parent hierarchy");
    }

    canvasGroup->SetAlpha(0);
    blurBlackTf->Owner().SetPosition(camera->WorldToScreen(tfMapping.Position()));
    FadeTo(1, durationFade);
}

void TutorialBlurImage::HideBlurImage() {
    // A fade-in still running would compete with the fade-out for the same alpha.
    engine::tween::KillById(*this);
    FadeTo(0, 0.5f).OnComplete([this] { imageBlur->Owner().SetActive(false); });
}

void TutorialBlurImage::OnDestroy() {
    engine::tween::KillById(*this);
}

engine::Tween TutorialBlurImage::FadeTo(float alpha, float seconds) {
    return engine::tween::Fade(*canvasGroup, alpha, seconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetId(*this);
}

}  // namespace Game::Scripts::Tutorial
