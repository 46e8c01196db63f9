#pragma once

#include <filesystem>

namespace platform {

/// The folder that holds the player's progress, claimed for this process while the object lives.
/// The claim is a lock on the folder itself: it ends with the process, however that ends, and
/// leaves the files inside open to other tools.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/spillway`, or else `~/.local/share/spillway`. Throws when there is no home.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws when it can't, or when another copy has claimed it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace platform
