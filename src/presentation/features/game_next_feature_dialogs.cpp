/*
 * Shows one feature in a dialog whose pieces appear in turn. CheckAndShowDialog passes the feature
 * to ParseData, which copies it and hides the pieces, and then AnimationShow grows the panel.
 * OnCompleteShow leads to PlayAnimation, which writes the title from the copy and runs the timed
 * reveal. The close button stays disabled until that reveal completes and onAbleToClose is raised.
 */
#include "presentation/features/game_next_feature_dialogs.h"

#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game::Scripts::NextFeatures {
namespace {

namespace tween = engine::tween;

constexpr float STEP_DURATION = 0.3f;

engine::Tween PopIn(engine::SceneObject& object) {
    return tween::Scale(object, 1, STEP_DURATION).SetEase(engine::Ease::OutBack);
}

// The text is cleared so that the title stays blank while the panel grows; PlayAnimation writes
// the name.
void PrepareTitle(engine::Label& title, bool shown) {
    title.Owner().SetActive(shown);
    title.SetText("");
}

}  // namespace

engine::Ref<GameNextFeatureDialogs> GameNextFeatureDialogs::CheckAndShowDialog(
    const GameNextFeatureConfig& feature) {
    auto* dialog = FindAndActivate<GameNextFeatureDialogs>();
    if (!dialog) return nullptr;
    // This must come before the animation, as it hides the pieces that are revealed later.
    dialog->ParseData(feature);
    dialog->AnimationShow();
    return dialog;
}

void GameNextFeatureDialogs::ParseData(const GameNextFeatureConfig& feature) {
    // Held by value because PlayAnimation reads the name after this call has returned.
    config = feature;
    if (txtDescriptionFeatureUnlock) {
        // A feature has its description in the chat, so this label only carries a heading. A
        // colour has no chat, so its description goes here.
        txtDescriptionFeatureUnlock->SetText(config.isFeature ? "New feature"
                                                              : config.descriptionFeature);
    }
    if (imgFeatureUnlock) imgFeatureUnlock->SetSprite(config.spriteFeatureUnlock);
    if (txtDescriptionChatUnlock) txtDescriptionChatUnlock->SetText(config.descriptionFeature);
    PrepareTitle(*txtTitleColorUnlock, !config.isFeature);
    PrepareTitle(*txtTitleFeatureUnlock, config.isFeature);
    if (tfChat) tfChat->SetActive(config.isFeature);
    if (psysFeatureUnlock) {
        psysFeatureUnlock->startColor = config.colorMain;
        psysFeatureUnlock->Play();
    }
    SetupAnimation();
}

// These starting values pair with the targets in PlayAnimation: scale 0 grows to 1 and alpha 0
// fades to 1. A piece hidden here but not revealed there would stay hidden.
void GameNextFeatureDialogs::SetupAnimation() const {
    if (imgFeatureUnlock) imgFeatureUnlock->Owner().SetLocalScale(0);
    if (txtDescriptionFeatureUnlock)
        txtDescriptionFeatureUnlock->SetColor(txtDescriptionFeatureUnlock->GetColor().WithAlpha(0));
    if (tfChat) tfChat->SetLocalScale(0);
    if (btnPlay) btnPlay->SetLocalScale(0);
    if (btnClose) btnClose->SetInteractable(false);
}

void GameNextFeatureDialogs::AnimationShow() {
    onStartShowDialog.Raise();
    panel->SetLocalScale(0);
    SetAlpha(0.5f);
    BeginShow().Append(GrowPanel()).Join(FadeTo(1));
}

void GameNextFeatureDialogs::PlayAnimation() {
    constexpr float CHAT_START = 0.5f;
    constexpr float READING_TIME = 1;

    txtTitleColorUnlock->SetText(config.nameFeature);
    txtTitleFeatureUnlock->SetText(config.nameFeature);

    // With every piece present, image and description take 0 to 0.3 s, the chat 0.5 to 0.8 s, the
    // pause lasts until 1.8 s and the play button is full size at 2.1 s.
    engine::Sequence reveal(*this);
    if (imgFeatureUnlock) reveal.Insert(0, PopIn(imgFeatureUnlock->Owner()));
    if (txtDescriptionFeatureUnlock) {
        reveal.Insert(0, tween::Fade(*txtDescriptionFeatureUnlock, 1, STEP_DURATION));
    }
    if (tfChat) reveal.Insert(CHAT_START, PopIn(*tfChat));
    reveal.AppendInterval(READING_TIME);
    if (btnPlay) reveal.Append(PopIn(*btnPlay));

    reveal.OnComplete([this] {
        if (btnClose) btnClose->SetInteractable(true);
        onAbleToClose.Raise();
    });
}

void GameNextFeatureDialogs::OnCompleteHide() {
    Dialog::OnCompleteHide();
    // The callback is taken out before it runs, so it can't run twice, and it may set a new
    // OnClosed without having it wiped afterwards.
    if (const auto closed = std::exchange(OnClosed, nullptr)) closed();
}

}  // namespace Game::Scripts::NextFeatures
