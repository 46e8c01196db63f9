#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_shelf.h"
#include "engine/assets/load_handle.h"
#include "engine/assets/loaded_scene.h"
#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"

namespace engine {

struct CatalogueFile;

/// Loads assets by address. An asset stays in memory while a handle or anyone else holds it.
class AssetCatalogue : public Service<AssetCatalogue> {
public:
    /// `file` must outlive the catalogue.
    explicit AssetCatalogue(const CatalogueFile& file);

    /// Gives an address to an asset that code has made, such as a template.
    void Register(const std::string& address, AssetPtr asset);

    /// Checks, on the next frame, that every listed file is there, and fails with the first that
    /// is not. Loads need not wait for it.
    Task<> Initialise() const;

    /// Completes on the next frame, or at once for an asset that is in memory.
    template <class T>
    Loading<T> Load(const std::string& address) {
        return Loading<T>(Load(address, AssetKind::Of<T>()));
    }
    LoadHandle Load(const std::string& address, AssetKind kind);

    /// In alphabetical order.
    std::vector<std::string> AddressesLabelled(std::string_view label) const;

    /// Hands each asset to `onLoaded` as it arrives, while `requester` lives: a delivery to a
    /// requester that is gone does not happen, so `onLoaded` may use it freely. The loads go on
    /// all the same, and one that fails fails the task, but only after the others have arrived.
    template <class T>
    Task<> LoadAll(const Object& requester, const std::vector<std::string>& addresses,
                   const std::function<void(std::shared_ptr<T>)>& onLoaded) {
        return Batch(requester.Id(), {}, addresses, onLoaded);
    }
    /// As above, for a component, whose deliveries end with its lifetime, as its member tasks'
    /// waits do: none comes once its destruction has begun, nor to a batch that it started after.
    template <class T>
    Task<> LoadAll(Component& requester, const std::vector<std::string>& addresses,
                   const std::function<void(std::shared_ptr<T>)>& onLoaded) {
        return Batch(requester.Id(), requester.Lifetime(), addresses, onLoaded);
    }

    /// Builds a scene on the next frame. Its address is the name that the world knows it by. One
    /// that arrives after the world has begun to quit ends as it is built: its root is unset, and
    /// it is not activated.
    static Loading<LoadedScene> LoadScene(const std::string& address, SceneMode mode,
                                          bool activate);

private:
    template <class T>
    Task<> Batch(Identity requester, const CancellationToken& lifetime,
                 const std::vector<std::string>& addresses,
                 const std::function<void(std::shared_ptr<T>)>& onLoaded) {
        std::vector<Task<>> deliveries;
        deliveries.reserve(addresses.size());
        for (const std::string& address : addresses) {
            deliveries.push_back(Deliver(requester, lifetime, Load<T>(address), onLoaded));
        }
        return WhenAll(std::move(deliveries));
    }

    /// `lifetime` is not a token of the wait: the load goes on, and only the delivery ends.
    template <class T>
    static Task<> Deliver(Identity requester, CancellationToken lifetime, Loading<T> loading,
                          std::function<void(std::shared_ptr<T>)> onLoaded) {
        std::shared_ptr<T> asset = co_await loading;
        if (requester.IsAlive() && !lifetime.IsCancelled()) onLoaded(std::move(asset));
    }

    const CatalogueFile& _file;
    AssetShelf _shelf;
};

}  // namespace engine
