/*
 * Maps each key to an entry with a file name or a ready asset, and reuses what is still alive.
 * Load looks for an earlier result first, then takes the given asset or decodes the file, checks
 * the kind and remembers the result weakly.
 */
#include "engine/assets/asset_shelf.h"

#include <utility>

#include <fmt/core.h>

#include "engine/assets/asset_folder.h"
#include "engine/core/type_name.h"

namespace engine {

void AssetShelf::AddFile(const std::string& key, std::string file) {
    // The whole entry is replaced, its list of loaded assets included, so after a key is added
    // again the next Load starts afresh.
    _entries[key] = {.file = std::move(file)};
}

void AssetShelf::AddAsset(const std::string& key, AssetPtr asset) {
    _entries[key] = {.given = std::move(asset)};
}

AssetPtr AssetShelf::FindLoaded(const std::string& key, AssetKind kind) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    for (const auto& loaded : found->second.loaded) {
        // An expired pointer locks to null, which fails the kind's dynamic_cast and is passed
        // over.
        if (AssetPtr asset = loaded.lock(); kind.matches(asset.get())) return asset;
    }
    return nullptr;
}

AssetPtr AssetShelf::Load(const std::string& key, AssetKind kind) {
    if (AssetPtr asset = FindLoaded(key, kind)) return asset;

    const auto found = _entries.find(key);
    if (found == _entries.end()) throw AssetError(fmt::format("'{}' is not in the catalogue", key));
    Entry& entry = found->second;

    AssetPtr asset = entry.given ? entry.given : Decode(key, entry.file, kind);
    // Catches a given asset of another type as well as the null that Decode returns for a kind
    // without a decoder.
    if (!kind.matches(asset.get())) {
        throw AssetError(fmt::format("'{}' is not of type {}", key, TypeName(*kind.type)));
    }
    std::erase_if(entry.loaded, [](const auto& loaded) { return loaded.expired(); });
    entry.loaded.emplace_back(asset);
    return asset;
}

AssetPtr AssetShelf::Decode(const std::string& key, const std::string& file, AssetKind kind) const {
    if (!kind.decode) return nullptr;

    // If the file is still held as untyped bytes, those are decoded and the disk is not read
    // again.
    const AssetPtr preloaded = FindLoaded(key, AssetKind::Of<UntypedAsset>());
    const std::string bytes =
        preloaded ? static_cast<UntypedAsset&>(*preloaded).text : AssetFolder::Get().Read(file);
    try {
        AssetPtr asset = kind.decode(bytes);
        // Decoders see only bytes, so the name is set here; StringForm later writes a reference to
        // the asset as this name.
        asset->name = key;
        return asset;
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("cannot decode '{}': {}", file, error.what()));
    }
}

}  // namespace engine
