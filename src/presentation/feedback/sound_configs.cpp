/*
 * Loads the shared clip list on first use and finds clips in it by name, remembering those it has
 * found.
 */
#include "presentation/feedback/sound_configs.h"

#include "foundation/loader_utility.h"

namespace Game::Scripts::Feedbacks {

std::shared_ptr<SoundConfigs> SoundConfigs::Instance() {
    // Only a successful load ends the search for the asset: while the pointer is null, each call
    // tries the loader again.
    if (*_isntance) return *_isntance;
    if (const auto loader = LoaderUtility::Instance()) {
        *_isntance = loader->GetAsset<SoundConfigs>("Configs/SoundConfigs");
    }
    return *_isntance;
}

std::shared_ptr<engine::AudioClip> SoundConfigs::GetAudioByName(const std::string& key) {
    // Only hits are remembered, so an unknown name walks the whole list at every call.
    if (const auto cached = temps.find(key); cached != temps.end()) return cached->second;
    for (const auto& clip : sounds) {
        if (clip && clip->name == key) return temps[key] = clip;
    }
    return nullptr;
}

std::vector<std::string> SoundConfigs::GetSoundsContainsName(std::string_view nameSound) const {
    std::vector<std::string> names;
    for (const auto& clip : sounds) {
        if (clip && clip->name.find(nameSound) != std::string::npos) names.push_back(clip->name);
    }
    return names;
}

void SoundConfigs::Describe(engine::RecordFields& fields) {
    fields.Add("sounds", sounds);
}

}  // namespace Game::Scripts::Feedbacks
