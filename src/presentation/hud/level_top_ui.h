#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The level's title, in the skin of its difficulty. On a hard level an icon makes an entrance from
/// the middle of the screen, and input is blocked for the 2.4 s that it takes.
class LevelTopUI : public engine::Component {
public:
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::Image> imgHardIcon;
    /// Where the icon comes to rest.
    engine::Ref<engine::SceneObject> tfHardIconParent;
    engine::Ref<engine::Image> imgCounterBox;
    engine::Ref<engine::Image> imgTagBox;
    /// How far the text slides to make room for the icon.
    float textMoveDistance = 0;

    /// Sets the text and the skin. An override of 0 or less stands for the saved level.
    void UpdateLevelText(int levelOverride = 0);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    /// It listens from its creation on, so an entrance may run though it was never enabled.
    void OnDestroy() override { StopEntrance(); }

private:
    void Subscribe();
    void OnSetupLevel(int level);
    void OnBoardLevelDataLoaded(const Core::Board::LevelDataPtr& levelData);
    void ApplySkin(Game::Scripts::LevelSystem::GameDifficulty difficulty) const;

    engine::Task<> PlayHardIconAnimationAsync(engine::CancellationToken token);
    engine::Task<> PopIcon(const engine::CancellationToken& token);
    engine::Task<> SettleIcon(const engine::CancellationToken& token);
    engine::Task<> ScaleIcon(float scale, float seconds, engine::Ease ease,
                             const engine::CancellationToken& token);
    void CancelMotions() const;
    void StopEntrance();

    engine::Vec3 originalLvTxtPosition{};
    engine::Tween _scaleMotion;
    engine::Tween _fadeMotion;
    engine::Tween _moveMotion;
    engine::Tween _textMoveMotion;
    engine::CancellationSource _cts;
};
