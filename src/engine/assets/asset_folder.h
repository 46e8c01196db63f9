#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

/// An asset could not be had; the message says why.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way to the files that the game loads.
class AssetFolder : public Service<AssetFolder> {
public:
    /// Throws `AssetError` when there is no such folder.
    explicit AssetFolder(std::string root);

    /// The bytes of a file. Throws `AssetError` when it can't be read, and for a path that would
    /// lead out of the folder.
    std::string Read(std::string_view relativePath) const;
    bool Contains(std::string_view relativePath) const;

private:
    std::string _root;
};

}  // namespace engine
