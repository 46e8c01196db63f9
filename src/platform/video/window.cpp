#include "platform/video/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "platform/video/letterbox.h"
#include "platform/video/sdl_support.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

/// The usable area of a screen does not allow for the window's own title bar.
constexpr int TITLE_BAR_ALLOWANCE = 48;

/// With no display, SDL settles for a driver that shows nothing and reports success.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

PixelSize LargestPortraitSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) ThrowSdlError("cannot measure the screen");
    const int unit = std::max(1, std::min(usable.w / 9, (usable.h - TITLE_BAR_ALLOWANCE) / 16));
    return {9 * unit, 16 * unit};
}

std::optional<Kind> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Kind::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Kind::Enter;
        default: return std::nullopt;
    }
}

bool NeedsRepaint(const SDL_WindowEvent& event) {
    return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN;
}

/// A finger that is down when the window loses the focus or goes out of sight, or when the game is
/// sent to the background, may never be lifted where the game can see it, and whatever it lifts
/// later was not aimed at the game.
bool LosesTheFingers(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    const std::uint8_t change = event.window.event;
    return change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED ||
           change == SDL_WINDOWEVENT_HIDDEN;
}

/// The events that involve no finger.
std::optional<WindowEvent> Translate(const SDL_Event& event) {
    std::optional<Kind> kind;
    if (event.type == SDL_TEXTINPUT)
        return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    if (event.type == SDL_KEYDOWN) kind = EditingKey(event.key.keysym.sym);
    if (event.type == SDL_WINDOWEVENT && NeedsRepaint(event.window)) kind = Kind::Repaint;
    // The device dropped the pictures that are drawn into, or every texture.
    if (event.type == SDL_RENDER_TARGETS_RESET) kind = Kind::Repaint;
    if (event.type == SDL_RENDER_DEVICE_RESET) kind = Kind::DeviceLost;
    if (event.type == SDL_QUIT) kind = Kind::Quit;
    if (!kind) return std::nullopt;
    return WindowEvent{.kind = *kind};
}

std::optional<Kind> FingerPhase(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp;
        case SDL_FINGERDOWN:
            // A finger on a touch pad is not at any place in the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            return Kind::FingerDown;
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION: return Kind::FingerMove;
        case SDL_FINGERUP: return Kind::FingerUp;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<PixelSize> size) {
    // Each press is reported once, by the device that made it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's defaults suit a full-screen game, not a small window among others.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    std::unique_ptr<Window> window(new Window);
    if (FellBackToNoDisplay()) {
        throw std::runtime_error("no display to open the window on (is DISPLAY set?)");
    }
    window->Create(title, size ? *size : LargestPortraitSize(),
                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(PixelSize size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::unique_ptr<Window> window(new Window);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    window->Create("", size, 0);
    return window;
}

Window::Window() {
    // What a signal means is for the program to say, with or without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("no display to open the window on");
}

Window::~Window() {
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Create(const std::string& title, PixelSize size, std::uint32_t flags) {
    // Asking for OpenGL at once saves the renderer from closing the window and opening another.
    for (const std::uint32_t extra : {std::uint32_t{SDL_WINDOW_OPENGL}, std::uint32_t{0}}) {
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, flags | extra);
        if (_window) break;
    }
    if (!_window) ThrowSdlError("cannot open the window");
    _logicalSize = size;
}

void Window::Show() {
    SDL_ShowWindow(_window);
}

void Window::Resize(PixelSize size) {
    SDL_SetWindowSize(_window, size.width, size.height);
}

PixelSize Window::CurrentSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

float Window::DotsPerInch() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    return SDL_GetDisplayDPI(display, nullptr, nullptr, &dpi) == 0 ? dpi : 0;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::vector<WindowEvent> Window::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (LosesTheFingers(event)) CancelFingers();
        const std::optional<Kind> phase = FingerPhase(event);
        if (!phase) {
            if (auto translated = Translate(event)) _events.push_back(std::move(*translated));
        } else if (event.type == SDL_MOUSEMOTION) {
            OnMouse(*phase, event.motion.x, event.motion.y);
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            OnMouse(*phase, event.button.x, event.button.y);
        } else {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            OnPointer(*phase, {touch.touchId, touch.fingerId}, touch.x, touch.y);
        }
    }
    return std::exchange(_events, {});
}

void Window::WaitForEvents(std::chrono::milliseconds timeout) const {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

void Window::CancelFingers() {
    for (std::size_t finger = 0; finger < _fingers.size(); ++finger) {
        if (!std::exchange(_fingers[finger], std::nullopt)) continue;
        _events.push_back({.kind = Kind::FingerCancel, .finger = static_cast<int>(finger)});
    }
}

void Window::OnMouse(Kind kind, int x, int y) {
    const bool fingerZeroIsTaken = !_fingers.empty() && _fingers.front();
    if (kind == Kind::FingerDown && fingerZeroIsTaken) return;
    const PixelSize size = CurrentSize();
    OnPointer(kind, {SDL_MOUSE_TOUCHID, 0}, (x + 0.5f) / size.width, (y + 0.5f) / size.height);
}

void Window::OnPointer(Kind kind, Pointer pointer, float x, float y) {
    auto finger = std::ranges::find(_fingers, std::optional(pointer));
    const bool isDown = finger != _fingers.end();
    if (isDown == (kind == Kind::FingerDown)) return;

    if (kind == Kind::FingerDown) {
        finger = std::ranges::find(_fingers, std::optional<Pointer>());
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = pointer;
    }
    if (kind == Kind::FingerUp) finger->reset();

    const PixelSize size = CurrentSize();
    const Letterbox box(_logicalSize, size);
    _events.push_back({
        .kind = kind,
        .finger = static_cast<int>(finger - _fingers.begin()),
        .x = (x * size.width - box.left) / box.size.width * _logicalSize.width,
        .y = (1 - (y * size.height - box.top) / box.size.height) * _logicalSize.height,
    });
}

}  // namespace platform
