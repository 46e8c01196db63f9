/*
 * Puts text on the desktop's clipboard through SDL.
 */
#include "platform/clipboard.h"

#include <SDL.h>

namespace platform {
namespace {

class SystemClipboard : public Clipboard {
public:
    // SDL reads a C string, so the text ends at its first null byte.
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace

std::unique_ptr<Clipboard> OpenSystemClipboard() {
    return std::make_unique<SystemClipboard>();
}

}  // namespace platform
