/*
 * Keeps the level title, its colour and its badge sprites in step with the current level. Being
 * enabled, being started and two level events all lead to `OnSetupLevel`, which refreshes the text
 * and skin and then either puts the hard icon away or starts its entrance. The entrance is one
 * coroutine that waits on delays and on tweens in turn. Those tweens live in shared members, so a
 * later run or a disable can kill them, while `_cts` ends the coroutine itself.
 */
#include "presentation/hud/level_top_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/input/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/progress/game_difficulty_asset_configs.h"
#include "gameplay/progress/game_level_manager.h"

using namespace Game::Scripts::LevelSystem;
using Core::Board::BoardGenerator;
using engine::CancellationToken;
using engine::Ease;
using engine::Task;
namespace tween = engine::tween;

namespace {

// Without a level manager the level counts as Easy, so no entrance plays.
bool IsHardLevel() {
    const auto levels = GameLevelManager::Instance();
    const auto difficulty = levels ? levels->CurrentLevelDifficulty() : GameDifficulty::Easy;
    return difficulty == GameDifficulty::Hard || difficulty == GameDifficulty::SuperHard;
}

// A skin row that lacks a sprite leaves the image with the one it already shows.
void Dress(engine::Ref<engine::Image> image, const engine::SpritePtr& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

void LevelTopUI::OnCreate() {
    // Taken once, before an entrance can move the text. `SettleIcon` offsets from this value and
    // not from the current position, so repeated entrances don't add up: at x = 100 with a
    // distance of 40, each one ends at 140.
    if (txtLevel) originalLvTxtPosition = txtLevel->Owner().LocalPosition();
    if (imgHardIcon) imgHardIcon->Owner().SetActive(false);
    Subscribe();
}

void LevelTopUI::OnEnable() {
    Subscribe();
    OnSetupLevel(GameLevelManager::CurrentLevel());
}

void LevelTopUI::OnStart() {
    OnSetupLevel(GameLevelManager::CurrentLevel());
}

void LevelTopUI::OnDisable() {
    StopEntrance();
}

void LevelTopUI::Subscribe() {
    Listen(this, GameLevelManager::onSetupLevel, &LevelTopUI::OnSetupLevel);
    // Late: the title asks the level manager for the new level's difficulty, which the manager
    // takes from the same event.
    Listen(this, BoardGenerator::OnLevelDataLoaded, &LevelTopUI::OnBoardLevelDataLoaded,
           {.turn = engine::Turn::Late});
}

void LevelTopUI::OnBoardLevelDataLoaded(const Core::Board::LevelDataPtr& /*levelData*/) {
    OnSetupLevel(GameLevelManager::CurrentLevel());
}

// Can run several times for one level. On a hard level a repeated call restarts the entrance from
// its first delay instead of playing a second one beside it.
void LevelTopUI::OnSetupLevel(int level) {
    UpdateLevelText(level);
    if (!IsHardLevel()) {
        if (imgHardIcon) imgHardIcon->Owner().SetActive(false);
        if (txtLevel) txtLevel->Owner().SetLocalPosition(originalLvTxtPosition);
    } else if (imgHardIcon) {
        // A running entrance lifts its block inside this call, so before the next one sets its own.
        _cts.Cancel();
        // A new source gives the next run a token that is not already cancelled.
        _cts = {};
        PlayHardIconAnimationAsync(_cts.Token()).Forget();
    }
}

void LevelTopUI::UpdateLevelText(int levelOverride) {
    if (!txtLevel) return;
    // The override changes only the number. The skin still follows the difficulty that the manager
    // reports for its current level.
    const int level = levelOverride > 0 ? levelOverride : GameLevelManager::CurrentLevel();
    txtLevel->SetText(fmt::format("Level {}", level));
    if (const auto levels = GameLevelManager::Instance()) {
        ApplySkin(levels->CurrentLevelDifficulty());
    }
}

// The caller must have checked `txtLevel`, which is used here without a test. A difficulty that
// has no row in the table leaves the previous skin in place.
void LevelTopUI::ApplySkin(GameDifficulty difficulty) const {
    const auto table = GameDifficultyAssetConfigs::Instance();
    if (!table) return;
    const auto skin =
        std::ranges::find(table->levelsSO, difficulty, &GameDifficultyAssetConfig::difficulty);
    if (skin == table->levelsSO.end()) return;

    txtLevel->SetColor(skin->colorText);
    Dress(imgHardIcon, skin->spHardIcon);
    Dress(imgCounterBox, skin->spCounterBox);
    Dress(imgTagBox, skin->spTagBox);
}

// With a resting place set, the steps add up to 0.5 + 0.4 + 0.2 + 0.6 + 0.1 + 0.2 + 0.4 = 2.4 s. A
// change to any of them changes how long input stays blocked.
Task<> LevelTopUI::PlayHardIconAnimationAsync(CancellationToken token) {
    BlockerEveryThing::Block(true);
    try {
        co_await engine::Delay(0.5f, token);
        co_await PopIcon(token);
        co_await engine::Delay(0.2f, token);
        co_await SettleIcon(token);
        co_await engine::Delay(0.1f, token);
        co_await ScaleIcon(1.3f, 0.2f, Ease::OutQuad, token);
        co_await ScaleIcon(1, 0.4f, Ease::OutElastic, token);
    } catch (...) {
        BlockerEveryThing::Block(false);
        throw;
    }
    BlockerEveryThing::Block(false);
}

// Not a coroutine: the setup and the tweens start at the call, and the caller awaits the task that
// comes back.
Task<> LevelTopUI::PopIcon(const CancellationToken& token) {
    engine::SceneObject& icon = imgHardIcon->Owner();
    icon.SetActive(true);
    icon.SetLocalScale(0);
    icon.SetPosition(engine::Vec3(engine::Screen::Get().Size() / 2, 0));
    imgHardIcon->SetColor(imgHardIcon->GetColor().WithAlpha(0));

    // A tween left from an earlier entrance would go on writing the scale, alpha or position that
    // this one sets.
    CancelMotions();
    _fadeMotion = tween::Fade(*imgHardIcon, 1, 0.4f).SetEase(Ease::OutQuad);
    return engine::WhenAll(ScaleIcon(2, 0.4f, Ease::OutBack, token), _fadeMotion.Finished(token));
}

// The three motions overlap, so the step lasts as long as the slowest, the 0.6 s move. The shrink
// takes 0.3 s and the text 0.4 s.
Task<> LevelTopUI::SettleIcon(const CancellationToken& token) {
    if (tfHardIconParent) {
        _moveMotion = tween::Move(imgHardIcon->Owner(), tfHardIconParent->Position(), 0.6f)
                          .SetEase(Ease::InOutQuad);
    }
    if (txtLevel) {
        const engine::Vec3 aside = originalLvTxtPosition + engine::Vec3(textMoveDistance, 0, 0);
        _textMoveMotion = tween::LocalMove(txtLevel->Owner(), aside, 0.4f).SetEase(Ease::Linear);
    }
    return engine::WhenAll(_moveMotion.Finished(token), ScaleIcon(1, 0.3f, Ease::InOutQuad, token),
                           _textMoveMotion.Finished(token));
}

Task<> LevelTopUI::ScaleIcon(float scale, float seconds, Ease ease,
                             const CancellationToken& token) {
    _scaleMotion = tween::Scale(imgHardIcon->Owner(), scale, seconds).SetEase(ease);
    return _scaleMotion.Finished(token);
}

void LevelTopUI::CancelMotions() const {
    _scaleMotion.Kill();
    _fadeMotion.Kill();
    _moveMotion.Kill();
    _textMoveMotion.Kill();
}

// Killing the tweens is not enough: during a delay there is none to kill, and the token is what
// ends the coroutine.
void LevelTopUI::StopEntrance() {
    CancelMotions();
    _cts.Cancel();
}
