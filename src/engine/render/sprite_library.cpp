/*
 * Loads SVG sprites by path and keeps each result in a map, which also answers the reverse
 * question of which path a sprite came from.
 */
#include "engine/render/sprite_library.h"

#include <utility>

#include "engine/assets/asset_folder.h"
#include "engine/log/log.h"

namespace engine {
namespace {

SpritePtr Read(std::string_view path) {
    try {
        const std::string text = AssetFolder::Get().Read(fmt::format("art/{}.svg", path));
        auto image = platform::SvgImage::Parse(text);
        // Thrown so that a bad picture ends in the same log line and null as an `AssetError` from
        // reading.
        if (!image) throw AssetError("it is not a whole SVG picture with a size");
        return std::make_shared<const Sprite>(std::move(*image));
    } catch (const AssetError& error) {
        log::Error("Cannot load the sprite '{}': {}", path, error.what());
        return nullptr;
    }
}

}  // namespace

SpritePtr SpriteLibrary::Load(std::string_view path) {
    auto found = _sprites.find(path);
    // A null result is stored too, so a failed path is neither read nor logged again.
    if (found == _sprites.end()) found = _sprites.emplace(path, Read(path)).first;
    return found->second;
}

std::string SpriteLibrary::PathOf(const SpritePtr& sprite) const {
    for (const auto& [path, loaded] : _sprites) {
        // Failed loads sit in the map as null, so without the first test a null sprite would match
        // one of their paths.
        if (sprite && loaded == sprite) return path;
    }
    return "";
}

}  // namespace engine
