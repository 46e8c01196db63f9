#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The game writes integers, reals and texts. Another tool may also have left a null or a blob.
using StoredValue =
    std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::byte>>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The fault lies in the file's content, so that trying again will not help.
class UnsoundStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

/// An SQLite database with the one table `settings(key TEXT PRIMARY KEY, value)`. Other programs
/// may read it at any time. Every operation throws `StoreError` when it fails.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path);
    ~StoreFile();

    const std::filesystem::path& Path() const { return _path; }

    /// Checks the file and reads all of it, without changing it. A missing file holds nothing.
    StoredValues Load() const;

    /// Writes all of the values or none, and returns once they are on the disk. Creates the file
    /// if it is missing.
    void Commit(const StoredValues& values);

    /// Renames the file and its journal to a name that is not taken, and returns that name.
    std::filesystem::path MoveAside();

private:
    class Connection;

    std::filesystem::path _path;
    std::unique_ptr<Connection> _writer;
};

}  // namespace platform
