#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// An empty folder that is removed, with all it holds, when the object dies.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "spillway-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        _path = pattern;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Creates the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view content) const {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << content;
    }

    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& file) const {
        std::ostringstream content;
        content << std::ifstream(_path / file, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace support
