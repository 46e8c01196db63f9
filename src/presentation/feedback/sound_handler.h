#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "presentation/feedback/feedback_singleton.h"

namespace engine {
class AudioClip;
class FeedbackPlayer;
class SoundFeedback;
}  // namespace engine

namespace Game::Scripts::Feedbacks {

/// Plays the sound effects in answer to the game's events, and keeps the sound and music settings.
/// The game has no music: its switch and volume are only kept.
class SoundHandler : public FeedbackSingleton<SoundHandler> {
public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    static constexpr std::string_view KEY_MUSIC = "KEY_MUSIC";
    static constexpr std::string_view KEY_SOUND = "KEY_SOUND";
    static constexpr std::string_view KEY_MUSIC_TOGGLE = "KEY_MUSIC_TOGGLE";
    static constexpr std::string_view KEY_SOUND_TOGGLE = "KEY_SOUND_TOGGLE";

    static float GetSoundVolume() { return GetVolume(KEY_SOUND); }
    static bool GetSoundToggle() { return GetToggle(KEY_SOUND_TOGGLE); }
    static bool GetMusicToggle() { return GetToggle(KEY_MUSIC_TOGGLE); }

    void Init() override;

    /// Null, after a warning, when it can't be loaded. Requests that overlap share one load.
    engine::Task<ClipPtr> GetAudioClipByNameAsync(std::string name);

    /// Plays at once if the clip is loaded, and otherwise when it arrives.
    void PlayThisPoolFeedback(std::string nameAudio, float volMulti = 1, float pitchVal = 1);
    void DelayPlaySound(float delay, std::string nameAudio);
    /// Ticks `numbLoop` times over `duration`, or as often as `innerCycleMin` allows.
    void LoopPlayerSoundCounter(int numbLoop, float duration, float delay);
    void PlayButtonClick();

    void OnMusicToggleCallback(bool isOn);
    void OnSoundToggleCallback(bool isOn);
    void OnSoundVolumeChangeCallback(float volume);

    void OnStartShowConfettiCallback();
    void OnButtonClickCallback();
    void OnShowLoseDialog();
    void OnShowWinDialog();
    void OnCollectCoin();
    void OnHideWinDialog();

    // No event is bound to these.
    void OnACellCollectedCallback(float fillPercent);
    void OnACellCollectedToBoosterDockCallback(float fillPercent);
    void OnCollectorTakeOffCallback();
    void OnFxItemSpawn();
    void OnCellCollectorReadyCollectCallback();
    void OnStickClickedSuccessCallback();
    void OnStickClickedFailCallback();
    void OnCatDespawnCompleteCallback();
    void OnStickGrindedCallback();
    void OnStickTransferCompleteCallback();
    void OnTransporterHiddenVisibleCallback();
    void OnCellMoveCallback(int catID);
    void OnCellJumpCompleteCallback(int catID);

private:
    static float GetVolume(std::string_view key);
    static void SetVolume(std::string_view key, float value);

    void RegisterCallback();

    void OnLevelStartCallback();
    void OnDropItemDropCallback();
    void OnStartShowDialogCallback();
    void OnAbleToCloseNewFeatureDialogCallback();
    void OnBonusDockUnlockCallback();
    void OnIceBlockerValueChangedCallback();
    void OnTransporterMoveStartCallback();

    engine::Task<> Preload();
    engine::Task<> Play(std::string name, float volume, float pitch);
    engine::Routine PlayRepeatedly(std::string name, int count, float cycle, float delay);
    /// Louder and higher the fuller, and throttled.
    void PlayFill(std::string name, float fillPercent);
    /// Sets the feedback player up at the first call.
    engine::SoundFeedback& PoolSound();

    engine::Ref<engine::FeedbackPlayer> poolFbs;
    float musicVolume = 1;
    float soundVolume = 1;
    bool soundOn = true;
    bool musicOn = true;
    engine::Ref<engine::SoundFeedback> poolSound;
    std::map<std::string, ClipPtr> dicCacheAudioClips;
    std::map<std::string, engine::Task<ClipPtr>> loadingTasks;
    int catJumpSoundIndex = 1;
    bool _initialised = false;
};

}  // namespace Game::Scripts::Feedbacks
