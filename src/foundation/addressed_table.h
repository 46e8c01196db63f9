#pragma once

#include <memory>

#include "engine/assets/asset_folder.h"
#include "engine/assets/data_asset.h"
#include "engine/core/static.h"
#include "engine/log/log.h"
#include "foundation/addressable_loader.h"

/// Base of a configuration table that is loaded once, from the catalogue, under `T::ADDRESS`.
template <class T>
class AddressedTable : public engine::DataAsset<T> {
public:
    /// A reader that comes before the table has loaded gets a warning and a blocking load. Null
    /// when that fails too.
    static std::shared_ptr<T> Instance() {
        if (!*_instance) *_instance = Loader::Instance().GetCachedAsset<T>(T::ADDRESS);
        if (!*_instance) *_instance = LoadNow();
        return *_instance;
    }

    /// Null when the load fails.
    static engine::Task<std::shared_ptr<T>> LoadAsync() {
        if (!*_instance) {
            const auto loading = Loader::Instance().LoadAssetAsync<T>(T::ADDRESS);
            *_instance = co_await loading;
        }
        co_return *_instance;
    }

private:
    using Loader = Game::Scripts::Utils::AddressableLoader;

    static std::shared_ptr<T> LoadNow() {
        engine::log::Warning(
            "[{}] Instance accessed before async load completed. Forcing synchronous load...",
            T::ADDRESS);
        try {
            const auto loading = engine::AssetCatalogue::Get().Load<T>(T::ADDRESS);
            auto table = loading.Wait();
            Loader::Instance().RegisterCachedAsset(T::ADDRESS, table, loading);
            return table;
        } catch (const engine::AssetError& error) {
            engine::log::Error("[{}] The synchronous load failed: {}", T::ADDRESS, error.what());
            return nullptr;
        }
    }

    static inline engine::Static<std::shared_ptr<T>> _instance;
};
