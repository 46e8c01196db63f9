/*
 * Converts sprite fields of records to and from their path text, reading an empty path as no
 * sprite.
 */
#include "engine/assets/data_asset.h"

#include "engine/render/sprite_library.h"

namespace engine {

SpritePtr StringForm<SpritePtr>::Read(const std::string& path) {
    return path.empty() ? nullptr : LoadSprite(path);
}

std::string StringForm<SpritePtr>::Write(const SpritePtr& sprite) {
    return SpriteLibrary::Get().PathOf(sprite);
}

}  // namespace engine
