#pragma once

#include <functional>

#include "engine/events/event.h"
#include "presentation/dialogs/dialog.h"
#include "presentation/features/game_next_feature_configs.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Game::Scripts::NextFeatures {

/// Announces a feature piece by piece, and offers a way on only once there was time to read it.
class GameNextFeatureDialogs : public Dialogs::Dialog {
public:
    static inline engine::Event<> onStartShowDialog;
    /// The reveal is over. The play button takes a click while it grows, so the dialog may be too.
    static inline engine::Event<> onAbleToClose;

    engine::Ref<engine::Label> txtTitleFeatureUnlock;
    engine::Ref<engine::Label> txtTitleColorUnlock;
    engine::Ref<engine::Label> txtDescriptionFeatureUnlock;
    engine::Ref<engine::Label> txtDescriptionChatUnlock;
    engine::Ref<engine::SceneObject> tfChat;
    engine::Ref<engine::SceneObject> btnPlay;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgFeatureUnlock;
    /// May be absent.
    engine::Ref<engine::ParticleSystem> psysFeatureUnlock;
    /// Run once, after the dialog has closed.
    std::function<void()> OnClosed;

    /// Empty if the scene has no such dialog, or it is showing already.
    static engine::Ref<GameNextFeatureDialogs> CheckAndShowDialog(
        const GameNextFeatureConfig& feature);
    void ParseData(const GameNextFeatureConfig& feature);
    void CloseDialog() { AnimationHide(); }

protected:
    void AnimationShow() override;
    void OnCompleteShow() override { PlayAnimation(); }
    void OnCompleteHide() override;

private:
    void SetupAnimation() const;
    void PlayAnimation();

    GameNextFeatureConfig config;
};

}  // namespace Game::Scripts::NextFeatures
