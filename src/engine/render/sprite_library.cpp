#include "engine/render/sprite_library.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log/log.h"

namespace engine {

SpriteLibrary::SpriteLibrary(const std::filesystem::path& assetsFolder)
    : _artFolder(assetsFolder / "art") {}

SpritePtr SpriteLibrary::Load(std::string_view path) {
    auto found = _sprites.find(path);
    if (found == _sprites.end()) found = _sprites.emplace(path, Read(path)).first;
    return found->second;
}

SpritePtr SpriteLibrary::Read(std::string_view path) const {
    const auto fail = [path](std::string_view reason) {
        log::Error("Cannot load the sprite \"{}\": {}", path, reason);
        return nullptr;
    };

    const auto relative = std::filesystem::path(std::string(path) + ".svg").lexically_normal();
    if (relative.is_absolute() || *relative.begin() == ".." || path.find('\0') != path.npos) {
        return fail("the path leaves the art folder");
    }
    const std::filesystem::path file = _artFolder / relative;
    const std::ifstream stream(file);
    if (!stream) return fail(file.string() + " cannot be read");

    std::ostringstream text;
    text << stream.rdbuf();
    auto image = platform::SvgImage::Parse(text.str());
    if (!image) return fail(file.string() + " is not a whole SVG picture with a size");
    return std::make_shared<const Sprite>(std::move(*image));
}

}  // namespace engine
