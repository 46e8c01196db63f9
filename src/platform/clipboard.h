#pragma once

#include <memory>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void SetText(const std::string& text) = 0;
};

/// The desktop's clipboard. It takes text only while the window is open.
std::unique_ptr<Clipboard> OpenSystemClipboard();

}  // namespace platform
