/*
 * Reads whole files below one root folder, which must exist when the object is constructed.
 * Contains and Read put a path through the same textual check before joining it to the root.
 * Contains answers false for a path that fails it, where Read throws.
 */
#include "engine/assets/asset_folder.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view relativePath) {
    // Normalising comes first, so "a/../b" becomes "b" and passes, while "a/../../b" becomes
    // "../b" and is caught by its first element.
    const fs::path relative = fs::path(relativePath).lexically_normal();
    // A path with a root has to be refused because joining an absolute path with "/" would discard
    // the assets folder.
    return !relative.empty() && !relative.has_root_path() && *relative.begin() != ".." &&
           relativePath.find('\0') == std::string_view::npos;
}

fs::path Join(const fs::path& root, const fs::path& relative) {
    return root / relative.lexically_normal();
}

}  // namespace

AssetFolder::AssetFolder(std::string root) : _root(std::move(root)) {
    std::error_code error;
    if (!fs::is_directory(_root, error)) {
        throw AssetError(fmt::format("the assets folder '{}' does not exist", _root));
    }
}

bool AssetFolder::Contains(std::string_view relativePath) const {
    std::error_code error;
    return StaysInside(relativePath) && fs::is_regular_file(Join(_root, relativePath), error);
}

std::string AssetFolder::Read(std::string_view relativePath) const {
    if (!StaysInside(relativePath)) {
        throw AssetError(fmt::format("'{}' is not a path inside the assets folder", relativePath));
    }

    const fs::path path = Join(_root, relativePath);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        throw AssetError(fmt::format("cannot read '{}': {}", path.string(), error.message()));

    std::string bytes(size, '\0');
    // A read that gets fewer bytes than the size taken above fails the stream, so a file that
    // shrank in between throws.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("cannot read '{}'", path.string()));
    }
    return bytes;
}

}  // namespace engine
