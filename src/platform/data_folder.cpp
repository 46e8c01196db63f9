#include "platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    // The base directory standard has a relative value ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "spillway";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/spillway";
    throw std::runtime_error("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw std::system_error(error,
                                fmt::format("cannot create the data folder {}", path.string()));
    }
    _path = fs::absolute(path);

    // Closed on exec, or a browser opened from the game would hold the lock after the game ends.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        error.assign(errno, std::generic_category());
        throw std::system_error(error,
                                fmt::format("cannot open the data folder {}", path.string()));
    }
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format(
            "another copy of the game is already running on the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

}  // namespace platform
