#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/bitmap.h"
#include "platform/video/window_event.h"

struct SDL_Window;

namespace platform {

/// A place to draw, and the source of the player's input. Its logical size is fixed when it opens:
/// resizing it scales the picture and puts bars around it.
class Window {
public:
    /// It stays hidden until `Show`. Without a size it is the largest 9:16 that fits the screen.
    /// Throws if there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, std::optional<PixelSize> size);

    /// A window that needs no display and that nobody sees, for tests and screenshots.
    static std::unique_ptr<Window> OpenOffscreen(PixelSize size);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Show();
    /// As a player would drag its edges: the logical size stays.
    void Resize(PixelSize size);

    PixelSize LogicalSize() const { return _logicalSize; }
    /// 0 when the screen does not report it.
    float DotsPerInch() const;
    bool IsMinimised() const;

    /// What has happened since the last call, in order.
    std::vector<WindowEvent> TakeEvents();
    /// Sleeps until there may be events to take, or until the time is up.
    void WaitForEvents(std::chrono::milliseconds timeout) const;

private:
    friend class Renderer;

    /// The mouse, or one finger on one touch screen.
    struct Pointer {
        std::int64_t device = 0;
        std::int64_t id = 0;

        bool operator==(const Pointer&) const = default;
    };

    Window();

    void Create(const std::string& title, PixelSize size, std::uint32_t flags);
    PixelSize CurrentSize() const;
    /// Lets go of every finger that is down, so that nothing more is reported of any of them.
    void CancelFingers();
    /// `x` and `y` are fractions of the window, from its top left corner.
    void OnPointer(WindowEvent::Kind kind, Pointer pointer, float x, float y);
    void OnMouse(WindowEvent::Kind kind, int x, int y);

    SDL_Window* _window = nullptr;
    PixelSize _logicalSize;
    std::vector<std::optional<Pointer>> _fingers;  ///< Who holds each finger number.
    std::vector<WindowEvent> _events;
};

}  // namespace platform
