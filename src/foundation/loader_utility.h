#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/scene/template.h"
#include "foundation/mono_singleton.h"

/// An entry of `LoaderUtility`'s cache.
struct AssetData {
    std::string scene;
    /// As it was asked for, extension and all.
    std::string path;
    /// Null when the resource was missing.
    std::shared_ptr<engine::Object> asset;

    bool IsMatch(const std::string& otherPath) const { return path == otherPath; }
    bool IsMatch(const std::string& otherScene, const std::string& otherPath) const {
        return scene == otherScene && path == otherPath;
    }

    bool operator==(const AssetData&) const = default;
};

struct AssetPath {
    std::string scene;
    std::string path;
};

/// Loads resources by path and caches them under a scene tag, so that all of one scene's can be
/// dropped together. A path's extension is ignored.
class LoaderUtility : public MonoSingleton<LoaderUtility> {
public:
    static constexpr const char* DEFAULT_SCENE = "Application";

    /// Null for a missing resource. Throws `engine::AssetError` when another type is cached there.
    template <std::derived_from<engine::Asset> T>
    std::shared_ptr<T> GetAsset(const std::string& scene, const std::string& fileName) {
        if (auto cached = TryGetAsset<T>(scene, fileName)) return cached;
        return Append(scene, fileName, Load<T>(fileName));
    }
    template <std::derived_from<engine::Asset> T>
    std::shared_ptr<T> GetAsset(const std::string& fileName) {
        return GetAsset<T>(DEFAULT_SCENE, fileName);
    }

    /// As `GetAsset`, for a component of a template's prototype.
    template <std::derived_from<engine::Component> T>
    std::shared_ptr<T> GetAssetComponent(const std::string& scene, const std::string& fileName) {
        if (auto cached = TryGetAsset<T>(scene, fileName)) return cached;
        return Append(scene, fileName, engine::ComponentOf<T>(Load<engine::Template>(fileName)));
    }
    template <std::derived_from<engine::Component> T>
    std::shared_ptr<T> GetAssetComponent(const std::string& fileName) {
        return GetAssetComponent<T>(DEFAULT_SCENE, fileName);
    }

    /// Empty for a missing resource.
    std::string GetText(const std::string& scene, const std::string& path);
    std::string GetText(const std::string& path) { return GetText(DEFAULT_SCENE, path); }

    /// Preloads the paths that are not cached under any tag. With none, it completes at once.
    void LoadAsync(const std::vector<AssetPath>& requests, std::function<void()> onComplete);

    void UnLoad(const engine::Object* asset);
    void UnLoad(const AssetData& entry);
    void UnLoad(const std::string& scene, const std::string& path);
    /// Also frees every resource that nobody holds any more.
    void UnLoadScene(const std::string& scene);

    const std::vector<AssetData>& Loadeds() const { return loadeds; }

private:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path, engine::AssetKind::Of<T>()));
    }
    static engine::AssetPtr Load(const std::string& path, engine::AssetKind kind);

    template <class T>
    std::shared_ptr<T> TryGetAsset(const std::string& scene, const std::string& fileName) {
        AssetData* entry = FindEntry(scene, fileName);
        if (!entry || !entry->asset) return nullptr;
        if (auto asset = std::dynamic_pointer_cast<T>(entry->asset)) return asset;

        if constexpr (std::derived_from<T, engine::Asset>) {
            // What `LoadAsync` preloaded takes its type from the first request for it.
            const bool untyped = dynamic_cast<engine::UntypedAsset*>(entry->asset.get()) != nullptr;
            if (auto asset = untyped ? Load<T>(fileName) : nullptr) {
                entry->asset = asset;
                return asset;
            }
        }
        RefuseType(fileName, typeid(T));
    }
    [[noreturn]] static void RefuseType(const std::string& path, const std::type_info& type);

    template <class T>
    std::shared_ptr<T> Append(const std::string& scene, const std::string& path,
                              std::shared_ptr<T> asset) {
        loadeds.push_back({scene, path, asset});
        return asset;
    }

    AssetData* FindEntry(const std::string& scene, const std::string& fileName);
    bool HasAsset(const std::string& fileName) const;
    bool HasAsset(const std::string& scene, const std::string& fileName);
    engine::Routine GetAsync(std::string scene, std::string path, std::function<void()> report);

    std::vector<AssetData> loadeds;
};
