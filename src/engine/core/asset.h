#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

/// Data that lives outside the scenes, shared through `std::shared_ptr` by whoever uses it.
///
/// A kind of asset that comes from a file has `static std::shared_ptr<T> Decode(std::string_view)`,
/// which throws the reason when the bytes are not one.
class Asset : public Object {
public:
    /// The address or resource path that it was loaded by.
    std::string name;
};

using AssetPtr = std::shared_ptr<Asset>;

/// A file's bytes as they are.
class TextAsset : public Asset {
public:
    static std::shared_ptr<TextAsset> Decode(std::string_view bytes) {
        auto asset = std::make_shared<TextAsset>();
        asset->text = bytes;
        return asset;
    }

    std::string text;
};

/// A file that was loaded as a plain `Asset`. It waits, as bytes, for a load that names its kind.
class UntypedAsset : public TextAsset {};

}  // namespace engine
