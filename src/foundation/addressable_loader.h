#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/asset_kind.h"
#include "engine/assets/load_handle.h"
#include "engine/assets/loaded_scene.h"
#include "engine/scene/template.h"
#include "engine/tasks/task.h"

namespace Game::Scripts::Utils {

/// Fetches each address from the catalogue once and keeps the asset for the rest of the run.
class AddressableLoader {
public:
    static AddressableLoader& Instance();

    /// Null, after a logged error, when the load fails. Requests that overlap share one load; if
    /// that fails, those who joined it get its exception instead.
    ///
    /// A component type gives that component of the template's prototype.
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string address) {
        if (auto cached = GetCachedAsset<T>(address)) co_return cached;

        if constexpr (std::derived_from<T, engine::Component>) {
            auto component =
                engine::ComponentOf<T>(co_await LoadAssetAsync<engine::Template>(address));
            if (component) _cachedAssets[address] = component;
            co_return component;
        } else {
            const auto loading = Load(address, engine::AssetKind::Of<T>());
            co_return std::static_pointer_cast<T>(co_await loading);
        }
    }

    /// Null unless a T is cached under the address. Never starts a load.
    template <class T>
    std::shared_ptr<T> GetCachedAsset(const std::string& address) const {
        return std::dynamic_pointer_cast<T>(Cached(address));
    }

    /// Does nothing for an empty address or a null asset.
    void RegisterCachedAsset(const std::string& address, std::shared_ptr<engine::Object> asset,
                             engine::LoadHandle handle);

    void ReleaseAsset(const std::string& address);
    void ReleaseAll();

    /// Null, after a logged error, when the load fails.
    engine::Task<std::shared_ptr<engine::LoadedScene>> LoadSceneAsync(std::string address,
                                                                      engine::SceneMode loadMode,
                                                                      bool activateOnLoad);

private:
    using ObjectPtr = std::shared_ptr<engine::Object>;

    AddressableLoader() = default;

    ObjectPtr Cached(const std::string& address) const;
    engine::Task<ObjectPtr> Load(std::string address, engine::AssetKind kind);

    std::map<std::string, engine::LoadHandle> _loadedHandles;
    std::map<std::string, ObjectPtr> _cachedAssets;
};

}  // namespace Game::Scripts::Utils
