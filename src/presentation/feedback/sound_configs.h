#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/static.h"

namespace Game::Scripts::Feedbacks {

/// A list of clips to look up by name. `SoundHandler` goes to the catalogue instead.
class SoundConfigs : public engine::DataAsset<SoundConfigs> {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;

    /// Null when the resource is missing.
    static std::shared_ptr<SoundConfigs> Instance();

    /// The first clip of that name, or null.
    std::shared_ptr<engine::AudioClip> GetAudioByName(const std::string& key);
    /// The names that contain the text, in list order.
    std::vector<std::string> GetSoundsContainsName(std::string_view nameSound) const;

    void Describe(engine::RecordFields& fields);

private:
    static inline engine::Static<std::shared_ptr<SoundConfigs>> _isntance;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> temps;
};

}  // namespace Game::Scripts::Feedbacks
