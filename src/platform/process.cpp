#include "platform/process.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

/// Atomic, since the signal may arrive on an audio or graphics thread.
std::atomic<bool> askedToQuit = false;

}  // namespace

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void CatchQuitSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { askedToQuit = true; });
    }
}

bool WasAskedToQuit() {
    return askedToQuit;
}

void SurviveFileSizeLimit() {
    // A handler, since the browser would inherit an ignored signal.
    std::signal(SIGXFSZ, [](int) {});
}

}  // namespace platform
