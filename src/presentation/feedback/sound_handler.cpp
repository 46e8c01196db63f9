/*
 * Turns a clip name into a sound. PlayThisPoolFeedback checks the switch and starts Play, which
 * waits for GetAudioClipByNameAsync and then sounds the clip on one shared feedback player. Clips
 * come from dicCacheAudioClips, which Preload and single loads fill, while loadingTasks lets
 * requests join a load under way. Init must run first, because lookups give null until it has.
 */
#include "presentation/feedback/sound_handler.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/audio/feedback_player.h"
#include "presentation/feedback/sound_key.h"

namespace Game::Scripts::Feedbacks {
namespace {

using engine::AssetCatalogue;
using engine::AudioClip;

// A failed load becomes null here, so everyone waiting on the shared task gets a null clip and not
// an exception.
engine::Task<SoundHandler::ClipPtr> LoadClip(std::string name) {
    try {
        const auto loading = AssetCatalogue::Get().Load<AudioClip>(name);
        co_return co_await loading;
    } catch (const std::exception& error) {
        engine::log::Warning("Sound '{}' was not found in the addressable catalogue: {}", name,
                             error.what());
    }
    co_return nullptr;
}

/// Hands each clip labelled `label` to `keep` as it arrives, while `handler` lives. The loads run
/// to their end whatever becomes of the handler that asked for them.
engine::Task<> LoadLabelled(std::string label, engine::Ref<SoundHandler> handler,
                            std::function<void(SoundHandler::ClipPtr)> keep) {
    try {
        AssetCatalogue& catalogue = AssetCatalogue::Get();
        const auto loading =
            catalogue.LoadAll<AudioClip>(*handler, catalogue.AddressesLabelled(label), keep);
        co_await loading;
    } catch (const std::exception& error) {
        engine::log::Warning("Failed to preload sounds: {}", error.what());
    }
}

}  // namespace

void SoundHandler::Init() {
    FeedbackSingleton::Init();
    musicVolume = GetVolume(KEY_MUSIC);
    soundVolume = GetSoundVolume();
    musicOn = GetMusicToggle();
    soundOn = GetSoundToggle();

    RegisterCallback();
    // Set without waiting for the preload; a sound asked for in the meantime is loaded on its own.
    _initialised = true;
    Preload().Forget();
}

float SoundHandler::GetVolume(std::string_view key) {
    return engine::Settings::Get().GetFloat(key, 1);
}

void SoundHandler::SetVolume(std::string_view key, float value) {
    engine::Settings::Get().SetFloat(key, value);
}

void SoundHandler::OnMusicToggleCallback(bool isOn) {
    musicOn = isOn;
    SetToggle(KEY_MUSIC_TOGGLE, isOn);
}

void SoundHandler::OnSoundToggleCallback(bool isOn) {
    soundOn = isOn;
    SetToggle(KEY_SOUND_TOGGLE, isOn);
}

void SoundHandler::OnSoundVolumeChangeCallback(float volume) {
    soundVolume = volume;
    SetVolume(KEY_SOUND, volume);
}

engine::Task<> SoundHandler::Preload() {
    return LoadLabelled("GameSound", engine::Ref(this), [this](const ClipPtr& clip) {
        // Stored under the clip's own name, whereas a single load stores under the requested
        // address. The two must match for a preloaded clip to be found.
        if (clip) dicCacheAudioClips[clip->name] = clip;
    });
}

engine::Task<SoundHandler::ClipPtr> SoundHandler::GetAudioClipByNameAsync(std::string name) {
    if (!_initialised) co_return nullptr;
    if (const auto cached = dicCacheAudioClips.find(name); cached != dicCacheAudioClips.end()) {
        co_return cached->second;
    }
    if (const auto pending = loadingTasks.find(name); pending != loadingTasks.end()) {
        // A copy of the task is kept, because the first requester erases the map entry once the
        // load is done.
        const auto shared = pending->second;
        co_return co_await shared;
    }

    const auto loading = LoadClip(name);
    // Entered before the wait, so that a second request for the same name finds it.
    loadingTasks.emplace(name, loading);
    const ClipPtr clip = co_await loading;
    // A failed clip is not cached, and its pending entry goes too, so the next request tries the
    // load again.
    if (clip) dicCacheAudioClips[name] = clip;
    loadingTasks.erase(name);
    co_return clip;
}

// The switch is read when the sound is requested, but soundVolume only when the clip is ready to
// play.
void SoundHandler::PlayThisPoolFeedback(std::string nameAudio, float volMulti, float pitchVal) {
    if (soundOn && !nameAudio.empty()) Play(std::move(nameAudio), volMulti, pitchVal).Forget();
}

engine::Task<> SoundHandler::Play(std::string name, float volume, float pitch) {
    const auto lookup = GetAudioClipByNameAsync(std::move(name));
    const ClipPtr clip = co_await lookup;
    if (!clip) co_return;

    // All requests share this one sound object, so clip and pitch are set again before each play,
    // with no wait in between that could let another request change them.
    engine::SoundFeedback& sound = PoolSound();
    sound.clip = clip;
    sound.minPitch = sound.maxPitch = pitch;
    // poolFbs is set by PoolSound, so that call has to come first.
    poolFbs->Play(Owner().Position(), volume * soundVolume);
}

engine::SoundFeedback& SoundHandler::PoolSound() {
    if (!poolSound) {
        const engine::SceneObject* child = Owner().FindChild("PoolFeedbacks");
        poolFbs = child ? child->Get<engine::FeedbackPlayer>() : nullptr;
        if (!poolFbs) poolFbs = Owner().Add<engine::FeedbackPlayer>();
        poolFbs->AddSound().poolSize = 50;
        poolSound = poolFbs->FirstSound();
    }
    return *poolSound;
}

void SoundHandler::DelayPlaySound(float delay, std::string nameAudio) {
    // A count of 1 with no cycle gives a single play after the delay.
    StartRoutine(PlayRepeatedly(std::move(nameAudio), 1, 0, delay));
}

void SoundHandler::LoopPlayerSoundCounter(int numbLoop, float duration, float delay) {
    if (numbLoop <= 0 || duration <= 0) return;
    // With an innerCycleMin of 0.05, 4 loops over 1 s give a cycle of 0.25 s and 4 ticks; 100
    // loops would need 0.01 s, so the cycle becomes 0.05 s and 20 ticks remain.
    const float cycle = std::max(innerCycleMin, duration / static_cast<float>(numbLoop));
    const int count = engine::SaturatingCast<int>(duration / cycle);
    StartRoutine(PlayRepeatedly(SoundKey::Counter, count, cycle, delay));
}

engine::Routine SoundHandler::PlayRepeatedly(std::string name, int count, float cycle,
                                             float delay) {
    if (count == 0 || name.empty()) co_return;
    co_await engine::Delay(delay);
    for (int i = 0; i < count; ++i) {
        // Each repeat goes through the switch again, so turning sound off silences the rest.
        PlayThisPoolFeedback(name);
        co_await engine::Delay(cycle);
    }
}

void SoundHandler::PlayFill(std::string name, float fillPercent) {
    if (!PassThrottle()) return;
    // An empty fill plays at volume 0.4 and pitch 0.8, a full one at volume 1 and pitch 1.2.
    PlayThisPoolFeedback(std::move(name), 0.6f * fillPercent + 0.4f, 0.4f * fillPercent + 0.8f);
}

}  // namespace Game::Scripts::Feedbacks
