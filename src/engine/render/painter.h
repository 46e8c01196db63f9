#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/hash_set.h"
#include "engine/render/raster_cache.h"
#include "platform/video/renderer.h"

namespace engine {

/// Turns draw lists into pixels, in one batch unless the atlas fills on the way.
///
/// A quad that lay in the same place in the list painted before is at rest: it is rasterised at
/// exactly its size and laid on whole pixels. Any other is taken to be moving, and glides between
/// pixels with a raster of about its size.
class Painter {
public:
    /// The renderer must outlive the painter.
    explicit Painter(platform::Renderer& renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws the frame, and leaves it to the caller to present it or read it back.
    void Paint(const DrawList& list);

    /// False if painting the last list once more would make it sharper.
    bool IsSettled() const { return _isSettled; }

    const RasterCache& Rasters() const { return _rasters; }

private:
    using Quad = DrawList::Quad;

    /// A parallelogram of device pixels: the image of the unit square.
    using Shape = Transform;

    RasterCache::Fit TrackMotion(const Quad& quad, const Transform& toDevice);
    void PaintFill(const Quad& quad, const Transform& toDevice);
    void PaintSprite(const Quad& quad, const Transform& toDevice);
    void PaintNineSlice(const Quad& quad, const Transform& toDevice);
    void PaintGlyph(const Quad& quad, const Transform& toDevice);
    /// Shows an area of the atlas on the part of `shape` that `part` gives in fractions.
    void Emit(const Shape& shape, const Rect& part, const Rect& area, platform::Pixel bottom,
              platform::Pixel top);
    /// The device leaves slanting edges jagged. This fades the quad just emitted out over one more
    /// pixel, on each side where `part` is at the rim of a turned `shape`.
    void Feather(const Shape& shape, const Rect& part);
    void Flush();

    platform::Renderer& _renderer;
    RasterCache _rasters;
    std::vector<platform::Vertex> _vertices;
    HashSet _placements;
    HashSet _lastPlacements;
    bool _isSettled = true;
};

}  // namespace engine
