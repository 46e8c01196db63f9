#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/asset.h"

namespace engine {

/// An asset type as a value, which keeps the loaders' work out of their templates.
struct AssetKind {
    const std::type_info* type = nullptr;
    bool (*matches)(const Object* object) = nullptr;
    /// Null for a kind that no file holds, such as a template.
    AssetPtr (*decode)(std::string_view bytes) = nullptr;

    template <std::derived_from<Asset> T>
    static AssetKind Of() {
        AssetKind kind{&typeid(T), [](const Object* object) {
                           return dynamic_cast<const T*>(object) != nullptr;
                       }};
        if constexpr (std::same_as<T, Asset>) {
            kind.decode = [](std::string_view bytes) -> AssetPtr {
                auto asset = std::make_shared<UntypedAsset>();
                asset->text = bytes;
                return asset;
            };
        } else if constexpr (requires { &T::Decode; }) {
            kind.decode = [](std::string_view bytes) -> AssetPtr { return T::Decode(bytes); };
        }
        return kind;
    }
};

}  // namespace engine
