#pragma once

#include <cstdint>
#include <optional>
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
///
/// A quad that was at rest and is painted again as it was costs only a copy of its vertices.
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

    /// What painting a quad gave, kept for one frame.
    struct Painted {
        Quad quad;
        /// The sprite's, since another sprite may come to have the same address.
        std::uint32_t spriteId = 0;
        std::optional<std::uint64_t> placement;
        bool isAtRest = true;
        /// `_generation` as its vertices were emitted.
        std::uint64_t generation = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    /// Copies the vertices that the same quad had in the last frame, if they still hold.
    bool Repaint(const Quad& quad);
    void PaintAnew(const Quad& quad, const Transform& toDevice);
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
    /// The whole frame's, of which those from `_flushed` on are not yet drawn.
    std::vector<platform::Vertex> _vertices;
    std::size_t _flushed = 0;
    HashSet _placements;
    HashSet _lastPlacements;
    bool _isSettled = true;

    /// Vertices hold for one atlas and one size of the device: this counts both.
    std::uint64_t _generation = 0;
    Transform _screenToDevice;
    /// This frame's quads, and the last frame's with their vertices. Both are in drawing order,
    /// which mostly keeps, so the last frame's are searched from just after the last one found.
    std::vector<Painted> _painted;
    std::vector<Painted> _lastPainted;
    std::vector<platform::Vertex> _lastVertices;
    std::size_t _resumeAt = 0;
};

}  // namespace engine
