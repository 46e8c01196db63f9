#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "platform/data_folder.h"
#include "platform/store_file.h"

namespace engine {

/// The player's key-value store. Values live in memory, and all of a frame's changes reach
/// `settings.db` in one transaction.
///
/// A stored value of the wrong type reads as the fallback, with one warning, and a write over it
/// keeps it as `KeepUnreadable` does.
class Settings : public Service<Settings> {
public:
    /// Frames from a failed commit to the next try.
    static constexpr int RETRY_FRAMES = 120;

    /// A store with no file, for tests.
    Settings() = default;
    /// Claims the folder and reads its store; an unsound one is moved aside, with a warning. Throws
    /// when the folder can't be created, another copy is using it, or the store can't be read.
    explicit Settings(const std::filesystem::path& dataFolder);
    /// Saves.
    ~Settings();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// Copies a value that is about to be replaced to its key plus ".unreadable" or, when another
    /// is kept there, ".unreadable.2" and so on.
    void KeepUnreadable(std::string_view key);

    /// Commits at once. A failure is logged, and the changes wait for a later commit.
    void Save();
    /// The frame loop's commit. It touches no disk when nothing changed, or soon after a failure.
    void CommitFrame();

private:
    template <class T>
    T Read(std::string_view key, T fallback, std::string_view expected) const;
    template <class T>
    void Replace(std::string_view key, platform::StoredValue value);
    void Put(const std::string& key, const platform::StoredValue& value);
    void Load(platform::StoreFile& file);
    void Commit();

    std::optional<platform::DataFolder> _folder;
    std::optional<platform::StoreFile> _file;
    platform::StoredValues _values;
    platform::StoredValues _uncommitted;
    mutable std::set<std::string> _warnedKeys;
    bool _failing = false;
    int _framesUntilRetry = 0;
};

}  // namespace engine
