/*
 * Runs another program through `fork` and `execv`, with its two output streams sent to files that
 * the parent can read at any time. The constructor returns in the parent once the child exists, so
 * a failed `execv` shows only later, as exit code 127. `IsRunning` also reaps the child and keeps
 * its result, and `Signal` asks it first, so that no signal goes to an id already reaped.
 */
#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 30s;
constexpr int CANNOT_RUN = 127;

/// env(1) changes the variables, so that the child does next to nothing between fork and exec.
std::vector<std::string> ThroughEnv(const std::vector<std::string>& command,
                                    const std::vector<std::string>& environment) {
    std::vector<std::string> words{"/usr/bin/env"};
    for (const std::string& entry : environment) {
        const bool isRemoval = entry.find('=') == std::string::npos;
        // Options must precede assignments for env, so removals go in front: "A=1" and "B" become
        // `--unset=B A=1`.
        words.insert(isRemoval ? words.begin() + 1 : words.end(),
                     isRemoval ? "--unset=" + entry : entry);
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

void RedirectTo(const std::string& file, int descriptor) {
    // The copy that `dup2` makes stays open across exec; the original closes there.
    dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), descriptor);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> words = ThroughEnv(command, environment);
    // The extra last element stays null, which is how `execv` finds the end.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        arguments[i] = words[i].data();
    }
    const std::string output = _files.Path() / "output";
    const std::string errors = _files.Path() / "errors";

    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start " + command.front());
    if (_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    RedirectTo(output, STDOUT_FILENO);
    RedirectTo(errors, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Unlike `exit`, this neither runs the parent's exit handlers nor flushes its copied buffers.
    _exit(CANNOT_RUN);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    if (Eventually([this] { return !IsRunning(); })) return;
    Signal(SIGKILL);
    waitpid(_id, nullptr, 0);
}

bool ChildProcess::IsRunning() {
    int status = 0;
    if (!_result && waitpid(_id, &status, WNOHANG) == _id) {
        // The sign tells the two ends apart: exit code 3 gives 3, death by signal 9 gives -9.
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !_result;
}

void ChildProcess::Signal(int number) {
    if (IsRunning()) kill(_id, number);
}

int ChildProcess::Wait() {
    Eventually([this] { return !IsRunning(); });
    if (!_result) throw std::runtime_error("the program did not end: " + Errors());
    return *_result;
}

}  // namespace support
