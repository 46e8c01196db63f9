/*
 * Keeps loaded resources in one flat list of entries, each tagged with a scene and the path as it
 * was requested. Lookups scan that list, preloading adds untyped entries to it, and the unload
 * methods remove entries by asset, by value, by name or by scene.
 */
#include "foundation/loader_utility.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/assets/asset_folder.h"
#include "engine/assets/resources.h"

namespace {

// Waited after each preload has been loaded, before it reports.
constexpr float PRELOAD_SECONDS = 0.1f;

}  // namespace

std::string LoaderUtility::GetText(const std::string& scene, const std::string& path) {
    const auto asset = GetAsset<engine::TextAsset>(scene, path);
    return asset ? asset->text : "";
}

void LoaderUtility::LoadAsync(const std::vector<AssetPath>& requests,
                              std::function<void()> onComplete) {
    // No routine reports before a later frame, so the count is whole by the first report.
    const auto running = std::make_shared<int>(0);
    // Every copy of this closure shares one counter. With two routines it goes 2, 1, 0, and the
    // second report calls `onComplete`.
    const auto report = [running, onComplete = std::move(onComplete)] {
        if (--*running <= 0 && onComplete) onComplete();
    };
    for (const AssetPath& request : requests) {
        if (HasAsset(request.path)) continue;
        ++*running;
        StartRoutine(GetAsync(request.scene, request.path, report));
    }
    // With nothing to start, this takes the count from 0 to -1, which is why the test above is `<=
    // 0`.
    if (*running == 0) report();
}

engine::Routine LoaderUtility::GetAsync(std::string scene, std::string path,
                                        std::function<void()> report) {
    // Loaded as a plain asset, since the wanted type is not known yet; `TryGetAsset` settles it
    // later.
    if (!HasAsset(scene, path)) Append(scene, path, Load<engine::Asset>(path));
    co_await engine::Delay(PRELOAD_SECONDS);
    report();
}

// Drops every entry that holds this asset, under whatever tag. A null pointer drops the entries of
// missing resources.
void LoaderUtility::UnLoad(const engine::Object* asset) {
    std::erase_if(loadeds, [asset](const AssetData& each) { return each.asset.get() == asset; });
}

void LoaderUtility::UnLoad(const AssetData& entry) {
    // Only the first equal entry goes. `entry` may itself be an element of the list, so it is not
    // read after the erase.
    const auto found = std::ranges::find(loadeds, entry);
    if (found != loadeds.end()) loadeds.erase(found);
}

// The names are captured by value: they may be those of an entry that is being removed.
void LoaderUtility::UnLoad(const std::string& scene, const std::string& path) {
    std::erase_if(loadeds,
                  [scene, path](const AssetData& each) { return each.IsMatch(scene, path); });
}

void LoaderUtility::UnLoadScene(const std::string& scene) {
    std::erase_if(loadeds, [scene](const AssetData& each) { return each.scene == scene; });
    // Must follow the erase: until then the entries themselves still hold the scene's assets.
    engine::Resources::Get().UnloadUnreferenced();
}

engine::AssetPtr LoaderUtility::Load(const std::string& path, engine::AssetKind kind) {
    // "icons/coin.png" is loaded as "icons/coin". The cache compares the full text, so those two
    // spellings make separate entries.
    return engine::Resources::Get().Load(
        std::filesystem::path(path).replace_extension().generic_string(), kind);
}

void LoaderUtility::RefuseType(const std::string& path, const std::type_info& type) {
    throw engine::AssetError(
        fmt::format("what is cached as '{}' is not of type {}", path, engine::TypeName(type)));
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
AssetData* LoaderUtility::FindEntry(const std::string& scene, const std::string& fileName) {
    const auto found = std::ranges::find_if(
        loadeds, [&](const AssetData& each) { return each.IsMatch(scene, fileName); });
    return found == loadeds.end() ? nullptr : &*found;
}

// An entry with a null asset counts too, so `LoadAsync` does not try a missing resource again.
bool LoaderUtility::HasAsset(const std::string& fileName) const {
    return std::ranges::any_of(loadeds,
                               [&](const AssetData& each) { return each.IsMatch(fileName); });
}

bool LoaderUtility::HasAsset(const std::string& scene, const std::string& fileName) {
    return FindEntry(scene, fileName) != nullptr;
}
