#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace support {

/// Polls until `condition` holds. False if it does not within a time that only a hang exceeds.
bool Eventually(const std::function<bool()>& condition);

/// Another program, with its output captured. It never outlives this object or this process.
class ChildProcess {
public:
    /// Each of `environment` is "NAME=value" to set a variable, or "NAME" to remove it.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning();
    void Signal(int number);
    /// The exit code, or minus the signal that killed it. Throws if it does not end.
    int Wait();

    /// All that it has written so far.
    std::string Output() const { return _files.Read("output"); }
    std::string Errors() const { return _files.Read("errors"); }

private:
    TemporaryFolder _files;
    int _id = 0;
    std::optional<int> _result;
};

}  // namespace support
