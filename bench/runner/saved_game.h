#pragma once

#include <filesystem>

#include "engine/runtime.h"
#include "support/temporary_folder.h"

namespace bench {

/// The level at which a file from 5 on comes round again, when the tutorial has no more to say.
constexpr int LevelOf(int file) {
    return file + 55;
}

/// The data folder of a player who has reached a level, and has learnt all that the tutorial
/// teaches.
class SavedGame {
public:
    explicit SavedGame(int level);

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    /// For playing it through the driver, on a screen the size of the measured window.
    engine::RuntimeConfig Config() const;
    /// No game may be running.
    int Level() const;

private:
    support::TemporaryFolder _folder;
};

}  // namespace bench
