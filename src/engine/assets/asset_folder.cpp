#include "engine/assets/asset_folder.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/core.h>

namespace engine {

namespace fs = std::filesystem;

AssetFolder::AssetFolder(std::string root) : _root(std::move(root)) {
    std::error_code error;
    if (!fs::is_directory(_root, error)) {
        throw AssetError(fmt::format("the assets folder '{}' does not exist", _root));
    }
}

std::string AssetFolder::Read(std::string_view relativePath) const {
    const fs::path relative = fs::path(relativePath).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == ".." ||
        relativePath.find('\0') != std::string_view::npos) {
        throw AssetError(fmt::format("'{}' is not a path inside the assets folder", relativePath));
    }

    const fs::path path = _root / relative;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        throw AssetError(fmt::format("cannot read '{}': {}", path.string(), error.message()));

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("cannot read '{}'", path.string()));
    }
    return bytes;
}

}  // namespace engine
