#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_kind.h"

namespace engine {

/// Assets by key, each from a file or given by code. A file is decoded once for as long as
/// someone holds the result; the shelf itself does not hold it.
class AssetShelf {
public:
    void AddFile(const std::string& key, std::string file);
    void AddAsset(const std::string& key, AssetPtr asset);

    bool Contains(const std::string& key) const { return _entries.contains(key); }
    /// The asset of that kind that an earlier `Load` gave, or null.
    AssetPtr FindLoaded(const std::string& key, AssetKind kind) const;
    /// Never null: throws `AssetError` instead.
    AssetPtr Load(const std::string& key, AssetKind kind);

private:
    struct Entry {
        std::string file;
        AssetPtr given;
        /// One file may be in use as several kinds.
        std::vector<std::weak_ptr<Asset>> loaded;
    };

    AssetPtr Decode(const std::string& key, const std::string& file, AssetKind kind) const;

    std::map<std::string, Entry> _entries;
};

}  // namespace engine
