/*
 * Checks an address and hands it to SDL to open. OpenPage makes the check first, so Launch
 * receives just the addresses that passed.
 */
#include "platform/browser.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

namespace platform {
namespace {

bool IsWebAddress(std::string_view address) {
    const auto hasHostAfter = [&](std::string_view scheme) {
        return address.size() > scheme.size() && address[scheme.size()] != '/' &&
               SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, so that UTF-8 bytes above 0x7F do not turn negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (hasHostAfter("http://") || hasHostAfter("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

class SystemBrowser : public Browser {
    bool Launch(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

}  // namespace

bool Browser::OpenPage(const std::string& address) {
    return IsWebAddress(address) && Launch(address);
}

std::unique_ptr<Browser> OpenSystemBrowser() {
    return std::make_unique<SystemBrowser>();
}

}  // namespace platform
