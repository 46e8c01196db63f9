#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/render/sprite.h"

namespace engine {

/// The cache behind `LoadSprite`. It keeps every sprite for as long as it lives.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    SpritePtr Load(std::string_view path);
    /// Empty for null and for a sprite that was not loaded here.
    std::string PathOf(const SpritePtr& sprite) const;

private:
    std::map<std::string, SpritePtr, std::less<>> _sprites;
};

}  // namespace engine
