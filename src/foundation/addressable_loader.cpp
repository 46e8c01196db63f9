/*
 * Loads assets and scenes from the catalogue by address, and keeps two maps under the same keys:
 * finished assets and load handles. A load files its handle before it waits, so that a later
 * request can join it, and files the asset once it has arrived. Releasing an address drops its
 * asset first and then gives up its handle.
 */
#include "foundation/addressable_loader.h"

#include <exception>

#include "engine/assets/asset_catalogue.h"
#include "engine/core/static.h"
#include "engine/log/log.h"

namespace Game::Scripts::Utils {

using engine::AssetCatalogue;
using engine::Task;

AddressableLoader& AddressableLoader::Instance() {
    static engine::Static<std::unique_ptr<AddressableLoader>> _instance;
    // The constructor is private, so `std::make_unique` could not call it.
    if (!*_instance) _instance->reset(new AddressableLoader());
    return **_instance;
}

AddressableLoader::ObjectPtr AddressableLoader::Cached(const std::string& address) const {
    const auto found = _cachedAssets.find(address);
    return found == _cachedAssets.end() ? nullptr : found->second;
}

Task<AddressableLoader::ObjectPtr> AddressableLoader::Load(std::string address,
                                                           engine::AssetKind kind) {
    if (address.empty()) {
        engine::log::Error("[AddressableLoader] Address key is null or empty!");
        co_return nullptr;
    }

    const auto earlier = _loadedHandles.find(address);
    if (earlier != _loadedHandles.end() && earlier->second.IsValid()) {
        // The request that began the load waited first, so it has filled the cache by now.
        co_await earlier->second.Completion();
        // The earlier request may have asked for another kind of asset. This one then goes on to a
        // load of its own.
        if (ObjectPtr cached = Cached(address); kind.matches(cached.get())) co_return cached;
    }

    try {
        const engine::Loading<engine::Asset> loading(AssetCatalogue::Get().Load(address, kind));
        // Must come before the wait: a request that arrives in the meantime looks here for a load
        // to join.
        _loadedHandles[address] = loading;
        const ObjectPtr asset = co_await loading;
        _cachedAssets[address] = asset;
        co_return asset;
    } catch (const std::exception& error) {
        engine::log::Error("[AddressableLoader] Failed to load asset at address '{}': {}", address,
                           error.what());
        // With the handle gone, the next request for this address starts a new load instead of
        // joining the failed one.
        _loadedHandles.erase(address);
        co_return nullptr;
    }
}

void AddressableLoader::RegisterCachedAsset(const std::string& address, ObjectPtr asset,
                                            engine::LoadHandle handle) {
    if (address.empty() || !asset) return;
    _cachedAssets[address] = std::move(asset);
    _loadedHandles[address] = std::move(handle);
}

void AddressableLoader::ReleaseAsset(const std::string& address) {
    _cachedAssets.erase(address);
    // Taken out of the map before the release, because requests that wake may edit the map. An
    // unknown address extracts nothing, so nothing is released.
    if (const auto entry = _loadedHandles.extract(address)) entry.mapped().Release();
}

void AddressableLoader::ReleaseAll() {
    _cachedAssets.clear();
    // Releasing a pending load wakes its requests, which edit the map.
    for (const auto& [address, handle] : std::exchange(_loadedHandles, {})) {
        handle.Release();
    }
}

Task<std::shared_ptr<engine::LoadedScene>> AddressableLoader::LoadSceneAsync(
    std::string address, engine::SceneMode loadMode, bool activateOnLoad) {
    if (address.empty()) {
        engine::log::Error("[AddressableLoader] Scene address key is null or empty!");
        co_return nullptr;
    }

    try {
        const auto loading = AssetCatalogue::LoadScene(address, loadMode, activateOnLoad);
        // Filed like an asset's handle, so `ReleaseAsset` and `ReleaseAll` reach scenes too. The
        // cache gets no entry.
        _loadedHandles[address] = loading;
        co_return co_await loading;
    } catch (const std::exception& error) {
        engine::log::Error("[AddressableLoader] Failed to load scene at address '{}': {}", address,
                           error.what());
        _loadedHandles.erase(address);
        co_return nullptr;
    }
}

}  // namespace Game::Scripts::Utils
