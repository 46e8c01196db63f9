#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/composition.h"
#include "platform/video/bitmap.h"
#include "platform/video/renderer.h"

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
    /// The window has lost its picture, or the device the picture that is kept for it, so it is
    /// painted whole even if nothing has changed.
    void RequestRepaint();
    /// The device has lost every texture: the rasters and the kept picture are made anew.
    void ForgetDevice();

    /// What the last frame drew.
    const Composition& Picture() const { return _picture ? *_picture : _nothing; }
    /// How many frames have been sent to the window.
    std::int64_t PresentedFrames() const { return _presentedFrames; }
    /// Whether the last painted frame went straight into the window rather than into the kept
    /// picture, as a frame painted whole does when the picture fills the window.
    bool IsInWindow() const;

    /// The last frame's picture, as it would look at rest.
    platform::Bitmap Screenshot();

    /// The picture as the last painted frame left it, and that frame painted whole into a fresh
    /// picture, which must be the same; or for a frame that went into the window, the window and
    /// that frame painted whole into the window again. Both are empty if no frame was painted, and
    /// the second if the atlas was emptied during that frame, since then it can't be painted twice.
    std::pair<platform::Bitmap, platform::Bitmap> ComposedAndWhole();
    /// The last frame's list painted by a second painter, the same as the display's but for an
    /// atlas large enough for what the display's cannot hold at once, which keeps nothing of the
    /// frames before but where their quads lay: so each quad is rasterised and placed anew, by the
    /// rules alone. It goes into the same kind of place as the frame did, and leaves the window as
    /// the frame left it. Called after each frame,
    /// from the first on, it tells a quad at rest as the display's painter does; `moving` are the
    /// areas of those taken to be moving, whose rasters are any of about their size. For tests
    /// that hold every frame to it, those that empty the atlas included: it costs a second
    /// painting, which the game never asks for. Empty if no frame was painted.
    struct Afresh {
        platform::Bitmap picture;
        std::vector<platform::PixelRect> moving;
        /// The areas of those whose texels don't fall on pixels one to one, where the device's
        /// blend rounds by the raster's place in the atlas, which no rule gives: see
        /// `Painter::SampledAreas`.
        std::vector<platform::PixelRect> sampled;
        /// Whether both painters emptied their atlas during that frame, and so went the same way.
        bool bothEmptied = false;
    };
    Afresh PaintAfresh();
    /// Calls `look` at the end of each frame's draw step, painted or not; null stops it. It is
    /// for tests that hold each frame to what the scene was as it was drawn.
    void AfterDrawing(std::function<void()> look) { _afterDrawing = std::move(look); }
    /// What the window was last sent, kept only after `KeepPresented`, for tests that hold the
    /// window to what the scene is: a frame that changed and was not sent leaves it behind.
    struct Presented {
        Vec2 screenSize;
        platform::Pixel background;
        std::vector<DrawList::Quad> quads;

        bool operator==(const DrawList& whole) const;
    };

    /// From now on, copies each frame that is sent to the window. It costs a copy of the frame.
    void KeepPresented() { _keepsPresented = true; }
    /// Empty until a frame is sent after `KeepPresented`.
    const std::optional<Presented>& LastPresented() const { return _presented; }
    /// Writes it as PNG. Throws if the file can't be written.
    void SaveScreenshot(const std::string& path);

private:
    struct Output;

    /// Into the window, unless nothing would change there.
    void Paint();

    /// A driver may learn of the window's new size only as it presents, and crop that frame.
    static constexpr int REPAINTS = 2;

    std::unique_ptr<platform::Window> _offscreenWindow;
    std::unique_ptr<Output> _output;
    /// The draw queue's, until the next frame.
    const Composition* _picture = nullptr;
    /// What is shown before the first frame.
    Composition _nothing;
    std::function<void()> _afterDrawing;
    bool _keepsPresented = false;
    std::optional<Presented> _presented;
    int _repaintsOwed = REPAINTS;
    std::int64_t _presentedFrames = 0;
};

}  // namespace engine
