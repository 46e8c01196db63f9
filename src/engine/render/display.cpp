#include "engine/render/display.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/input/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/render/painter.h"
#include "platform/video/renderer.h"
#include "platform/video/window.h"

namespace engine {

struct Display::Output {
    explicit Output(platform::Window& window) : renderer(window) {}

    platform::Renderer renderer;
    Painter painter{renderer};
    /// Made at the first `PaintAfresh`.
    std::unique_ptr<Painter> twin;
};

namespace {

/// The second painter's atlas holds four times as much as the largest of the display's.
constexpr AtlasSides TWIN_ATLAS{4096, 4096};

}  // namespace

Display::Display(platform::Window* window)
    : _output(window ? std::make_unique<Output>(*window) : nullptr),
      _nothing(Screen::Get().Size()) {}

Display::~Display() = default;

void Display::RequestRepaint() {
    _repaintsOwed = REPAINTS;
    if (_output) _output->painter.PaintWholeNext();
}

void Display::ForgetDevice() {
    RequestRepaint();
    if (_output) _output->painter.ForgetDevice();
}

void Display::DrawFrame() {
    _picture = &DrawQueue::Get().Draw(Screen::Get().Size());
    if (_output && !_offscreenWindow) Paint();
    if (_afterDrawing) _afterDrawing();
}

void Display::Paint() {
    if (_repaintsOwed == 0 && _output->painter.IsSettled() && !DrawQueue::Get().HasChanged()) {
        return;
    }

    // A frame that is painted whole anyway, as most are in a flood, goes straight into the window.
    Painter& painter = _output->painter;
    painter.Paint(*_picture, true);
    _output->renderer.Present(painter.IsInWindow() ? nullptr : painter.Picture(),
                              Clock::Get().verticalSync);
    if (_repaintsOwed > 0) --_repaintsOwed;
    ++_presentedFrames;
    if (_keepsPresented) {
        _presented = {_picture->ScreenSize(), _picture->Background(), _picture->Quads()};
    }
}

bool Display::Presented::operator==(const DrawList& whole) const {
    return screenSize == whole.ScreenSize() && background == whole.Background() &&
           std::ranges::equal(quads, whole.Quads());
}

bool Display::IsInWindow() const {
    return _output && _output->painter.IsInWindow();
}

platform::Bitmap Display::Screenshot() {
    if (!_output) {
        const Vec2i size = Screen::Get().Size();
        _offscreenWindow = platform::Window::OpenOffscreen({size.x, size.y});
        _output = std::make_unique<Output>(*_offscreenWindow);
    }
    _output->painter.Paint(Picture());
    if (!_output->painter.IsSettled()) _output->painter.Paint(Picture());
    RequestRepaint();
    return _output->renderer.ReadPixels(*_output->painter.Picture());
}

std::pair<platform::Bitmap, platform::Bitmap> Display::ComposedAndWhole() {
    if (!_output || !_output->painter.Picture()) return {};
    platform::Renderer& renderer = _output->renderer;
    Painter& painter = _output->painter;
    // The device fills a window and a picture by rules that differ a little, on an edge that runs
    // through the centres of pixels, so a frame is held to one painted into the same kind of place.
    if (painter.IsInWindow()) {
        platform::Bitmap composed = renderer.ReadWindow();
        if (!painter.PaintWholeInto(nullptr)) return {std::move(composed), platform::Bitmap()};
        return {std::move(composed), renderer.ReadWindow()};
    }
    platform::Bitmap composed = renderer.ReadPixels(*painter.Picture());
    const platform::Texture fresh = renderer.CreatePicture(painter.Picture()->Size());
    if (!painter.PaintWholeInto(&fresh)) return {std::move(composed), platform::Bitmap()};
    return {std::move(composed), renderer.ReadPixels(fresh)};
}

Display::Afresh Display::PaintAfresh() {
    if (!_output || !_output->painter.Picture()) return {};
    platform::Renderer& renderer = _output->renderer;
    const Painter& painter = _output->painter;
    if (!_output->twin) _output->twin = std::make_unique<Painter>(renderer, TWIN_ATLAS);
    Painter& twin = *_output->twin;
    twin.ForgetPainted();
    twin.Paint(Picture(), painter.IsInWindow());
    Afresh afresh{.moving = twin.MovingAreas(),
                  .bothEmptied = painter.EmptiedAtlas() && twin.EmptiedAtlas()};
    afresh.picture =
        twin.IsInWindow() ? renderer.ReadWindow() : renderer.ReadPixels(*twin.Picture());
    return afresh;
}

void Display::SaveScreenshot(const std::string& path) {
    const std::vector<std::uint8_t> png = Screenshot().EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    file.close();
    if (!file) throw std::runtime_error(fmt::format("cannot write '{}'", path));
}

}  // namespace engine
