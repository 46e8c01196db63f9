#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "platform/video/bitmap.h"

namespace platform {
class Window;
}

namespace engine {

/// The frame's draw step: it builds the list, and paints it only when the window would change.
class Display : public Service<Display> {
public:
    /// The window must outlive it. With none, lists are built and no pixels are drawn until a
    /// screenshot asks for them.
    explicit Display(platform::Window* window);
    ~Display();

    void DrawFrame();
    /// The window has lost its picture, so it is painted even if nothing has changed.
    void RequestRepaint() { _repaintsOwed = REPAINTS; }

    /// What the last frame drew.
    const DrawList& Picture() const { return _picture; }
    /// How many frames have been sent to the window.
    std::int64_t PresentedFrames() const { return _presentedFrames; }

    /// The last frame's picture, as it would look at rest.
    platform::Bitmap Screenshot();
    /// Writes it as PNG. Throws if the file can't be written.
    void SaveScreenshot(const std::string& path);

private:
    struct Output;

    /// A driver may learn of the window's new size only as it presents, and crop that frame.
    static constexpr int REPAINTS = 2;

    std::unique_ptr<platform::Window> _offscreenWindow;
    std::unique_ptr<Output> _output;
    DrawList _picture;
    DrawList _next;
    int _repaintsOwed = REPAINTS;
    std::int64_t _presentedFrames = 0;
};

}  // namespace engine
