#include "engine/render/display.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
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
    Painter& painter = _output->painter;
    painter.Paint(Picture());
    const bool settles = !painter.IsSettled();
    if (settles) painter.Paint(Picture());
    // A second painter, where a test keeps one, paints it as often, so that it knows as well as
    // the display's which quads have just moved when the next frame comes.
    if (Painter* twin = _output->twin.get()) {
        twin->Paint(Picture());
        if (settles) twin->Paint(Picture());
    }
    RequestRepaint();
    return _output->renderer.ReadPixels(*painter.Picture());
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
    Painter& painter = _output->painter;
    if (!_output->twin) _output->twin = std::make_unique<Painter>(renderer, TWIN_ATLAS);
    Painter& twin = *_output->twin;
    // A frame that went into the window is painted again there, and the window is given back as
    // the frame left it: the next frame may show nothing new and leave the window as it is, and
    // it must then still hold the display's picture, not the second painter's. The display's
    // painter paints it back from the frame's own vertices, unless the atlas was emptied on the
    // way, and then what the window held is copied back, texel for pixel.
    const bool isInWindow = painter.IsInWindow();
    std::optional<platform::Bitmap> shown;
    if (isInWindow && painter.EmptiedAtlas()) shown = renderer.ReadWindow();
    twin.ForgetPainted();
    twin.Paint(Picture(), isInWindow);
    Afresh afresh{.moving = twin.MovingAreas(),
                  .sampled = twin.SampledAreas(),
                  .bothEmptied = painter.EmptiedAtlas() && twin.EmptiedAtlas()};
    afresh.picture =
        twin.IsInWindow() ? renderer.ReadWindow() : renderer.ReadPixels(*twin.Picture());
    if (shown) {
        platform::Texture copy = renderer.CreatePicture(shown->Size());
        copy.Update(0, 0, *shown);
        const auto width = static_cast<float>(shown->Width());
        const auto height = static_cast<float>(shown->Height());
        const platform::Pixel white{255, 255, 255, 255};
        renderer.DrawIntoWindow();
        renderer.DrawQuads(copy, std::array{platform::Vertex{0, height, white, 0, 1},
                                            platform::Vertex{width, height, white, 1, 1},
                                            platform::Vertex{width, 0, white, 1, 0},
                                            platform::Vertex{0, 0, white, 0, 0}});
    } else if (isInWindow) {
        painter.PaintWholeInto(nullptr);
    }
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
