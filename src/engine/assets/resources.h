#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/assets/asset_shelf.h"
#include "engine/core/service.h"

namespace engine {

struct CatalogueFile;

/// Loads assets by resource path, at once, and keeps them until `UnloadUnreferenced`.
class Resources : public Service<Resources> {
public:
    explicit Resources(const CatalogueFile& file);

    /// Gives a path to an asset that code has made, such as a template.
    void Register(const std::string& path, AssetPtr asset);

    /// Null for an unknown path. So is a resource that can't be read as a T, which is logged.
    template <class T = Asset>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, AssetKind::Of<T>()));
    }
    AssetPtr Load(const std::string& path, AssetKind kind);

    /// Frees every resource that nobody else holds.
    void UnloadUnreferenced();

private:
    AssetShelf _shelf;
    std::set<AssetPtr> _kept;
};

}  // namespace engine
