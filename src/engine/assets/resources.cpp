/*
 * Serves resource paths from a shelf and holds a strong reference to each result, since the shelf
 * keeps only weak ones to what it decodes. A failed load is logged and becomes null.
 */
#include "engine/assets/resources.h"

#include <utility>

#include "engine/assets/asset_folder.h"
#include "engine/assets/catalogue_file.h"
#include "engine/log/log.h"

namespace engine {

Resources::Resources(const CatalogueFile& file) {
    for (const auto& [path, fileName] : file.resources) {
        _shelf.AddFile(path, fileName);
    }
}

void Resources::Register(const std::string& path, AssetPtr asset) {
    _shelf.AddAsset(path, std::move(asset));
}

AssetPtr Resources::Load(const std::string& path, AssetKind kind) {
    if (!_shelf.Contains(path)) return nullptr;
    try {
        return *_kept.insert(_shelf.Load(path, kind)).first;
    } catch (const AssetError& error) {
        log::Error("Cannot load the resource \"{}\": {}", path, error.what());
        return nullptr;
    }
}

void Resources::UnloadUnreferenced() {
    // A count of 1 means that this set is the sole owner. A registered asset is also held by its
    // shelf entry, so it stays while that entry does.
    std::erase_if(_kept, [](const AssetPtr& asset) { return asset.use_count() == 1; });
}

}  // namespace engine
