#pragma once

#include <filesystem>

namespace platform {

/// The folder that holds the running program, with links resolved.
std::filesystem::path ExecutableFolder();

/// From this call on, SIGINT and SIGTERM only make `WasAskedToQuit` true.
void CatchQuitSignals();
bool WasAskedToQuit();

/// From this call on, a write beyond the limit on file sizes fails as on a full disk, where it
/// would end the process.
void SurviveFileSizeLimit();

}  // namespace platform
