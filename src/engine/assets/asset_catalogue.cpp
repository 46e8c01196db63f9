/*
 * Answers loads by address from a shelf that holds both the files of the catalogue and the assets
 * registered by code. A load is handed out as a handle around the work to be done. Scenes do not
 * use the shelf: the world builds them.
 */
#include "engine/assets/asset_catalogue.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/catalogue_file.h"
#include "engine/scene/world.h"

namespace engine {

AssetCatalogue::AssetCatalogue(const CatalogueFile& file) : _file(file) {
    for (const auto& [address, entry] : file.addresses) {
        _shelf.AddFile(address, entry.file);
    }
}

// Such an asset is known to the shelf alone, so Initialise does not check it and no label finds
// it.
void AssetCatalogue::Register(const std::string& address, AssetPtr asset) {
    _shelf.AddAsset(address, std::move(asset));
}

Task<> AssetCatalogue::Initialise() const {
    co_await NextFrame();
    for (const auto& [address, entry] : _file.addresses) {
        if (!AssetFolder::Get().Contains(entry.file)) {
            throw AssetError(
                fmt::format("the file of '{}', '{}', is missing", address, entry.file));
        }
    }
}

LoadHandle AssetCatalogue::Load(const std::string& address, AssetKind kind) {
    // The address is copied, since the work may run after the caller's string is gone. The
    // catalogue itself must still be there.
    LoadHandle handle([this, address, kind] { return _shelf.Load(address, kind); });
    if (_shelf.FindLoaded(address, kind)) handle.Finish();
    return handle;
}

std::vector<std::string> AssetCatalogue::AddressesLabelled(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : _file.addresses) {
        if (std::ranges::count(entry.labels, label) > 0) addresses.push_back(address);
    }
    return addresses;
}

Loading<LoadedScene> AssetCatalogue::LoadScene(const std::string& address, SceneMode mode,
                                               bool activate) {
    // The root is set before activation, and a scene that is not to be activated is handed over
    // merely built.
    return Loading<LoadedScene>(LoadHandle([address, mode, activate] {
        auto scene = std::make_shared<LoadedScene>();
        scene->name = address;
        scene->root = World::Get().BuildScene(address);
        scene->mode = mode;
        if (activate) scene->Activate();
        return scene;
    }));
}

}  // namespace engine
