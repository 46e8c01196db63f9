#pragma once

#include "engine/events/event.h"
#include "presentation/dialogs/dialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Game::Scripts::Dialogs {

/// Pays for a won level, and leads on to the next. The reward is in the wallet from `ParseData` on:
/// the count and the flying coins only show it.
class WinGameDialog : public Dialog {
public:
    static inline engine::Event<> onStartShowDialog;
    /// Despite its name, as the hide begins.
    static inline engine::Event<> onCompleteHideDialog;
    static inline engine::Event<> onClickNextLevel;
    /// The reward starts to count.
    static inline engine::Event<> onCollectCoin;

    engine::Ref<engine::SceneObject> startPos;  ///< Where the panel comes from.
    engine::Ref<engine::SceneObject> endPos;    ///< Where it leaves to.
    engine::Ref<engine::SceneObject> iconGoldRect;
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::Label> tmpTitle;
    engine::Ref<engine::Label> txtAmountReward;
    // Each button needs a parent of its own, which is what is hidden and scaled.
    engine::Ref<engine::Button> btnNextLevel;
    engine::Ref<engine::Button> btnX2Reward;
    engine::Ref<engine::Label> txtCostX2Reward;
    engine::Ref<engine::CanvasGroup> canvasGroupX2RewardBtn;
    float offsetScalePos = 25;  ///< How far the panel bounces.
    int cashWinGame = 10;

    /// Empty if the scene has none, or it is showing already. The caller goes on with `ParseData`.
    static engine::Ref<WinGameDialog> ShowDialog();

    /// Fills the dialog for the level just won, and credits the reward.
    void ParseData(int level);
    /// Counts the reward up, once for each filling, then brings in the next-level button.
    void OnCollectFxItem();

    /// Sends coins to the counter, and closes when the first arrives.
    void ClickNextLevel();
    void ClickX2Reward();
    /// Closes and leaves the play over: there is no home screen.
    void ClickBackHome();
    void CloseDialog();

protected:
    void AnimationShow() override;
    void OnCompleteShow() override { OnCollectFxItem(); }
    void AnimationHide() override;
    void OnCompleteHide() override;

private:
    /// One beat of the panel's squash and stretch.
    void AppendBounce(engine::Sequence& sequence, engine::Vec3 scale, float y) const;

    bool nextLevel = false;
    bool backToHome = false;
    bool textEndgameAnim = false;  ///< The count has started.
    bool isLevelTutorial = false;
    int curRewardAmount = 0;
    int currentLevel = 0;
};

}  // namespace Game::Scripts::Dialogs
