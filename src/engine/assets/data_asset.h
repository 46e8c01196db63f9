#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_catalogue.h"
#include "engine/store/record.h"

namespace engine {

/// Base of an asset that is authored as JSON and needs only a `Describe`:
/// `class Table : public DataAsset<Table>`.
template <class T>
class DataAsset : public Asset {
public:
    static std::shared_ptr<T> Decode(std::string_view bytes) {
        auto asset = std::make_shared<T>();
        ReadJson(bytes, *asset);
        return asset;
    }
};

/// A field that holds another asset names it by its address, and is loaded with the record.
template <std::derived_from<Asset> T>
struct StringForm<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const std::string& address) {
        return address.empty() ? nullptr : AssetCatalogue::Get().Load<T>(address).Wait();
    }
    static std::string Write(const std::shared_ptr<T>& asset) { return asset ? asset->name : ""; }
};

}  // namespace engine
