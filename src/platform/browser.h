#pragma once

#include <memory>
#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// False when no browser could be started, or the address is not a plain http or https one:
    /// the system would as readily open a file or start a program.
    [[nodiscard]] bool OpenPage(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

/// The user's default browser. The address reaches it as one argument, never as a command line.
std::unique_ptr<Browser> OpenSystemBrowser();

}  // namespace platform
