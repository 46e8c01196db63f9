#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/composition.h"
#include "engine/render/draw_list.h"
#include "engine/render/hash_set.h"
#include "engine/render/raster_cache.h"
#include "platform/video/renderer.h"

namespace engine {

/// Turns draw lists into pixels, in a picture of its own that it keeps from frame to frame, or,
/// for a frame that is painted whole anyway, straight into the window.
///
/// A quad that lay in the same place in the list painted before is at rest: it is rasterised at
/// exactly its size and laid on whole pixels. Any other is taken to be moving, and glides between
/// pixels with a raster of about its size.
///
/// A quad that was at rest and is painted again as it was costs only a copy of its vertices, and
/// its pixels are left as they are. Only the areas where quads came, went or changed are painted
/// again, with everything under and over them, so the picture is the same as one painted whole.
class Painter {
public:
    /// The renderer must outlive the painter.
    explicit Painter(platform::Renderer& renderer, AtlasSides atlas = {});
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws the frame into the picture, and leaves it to the caller to present it or read it
    /// back. The picture is painted whole when the window's size has changed, when it was lost
    /// (see `PaintWholeNext`), or when the background or the atlas changed.
    ///
    /// With `mayUseWindow`, a frame that is painted whole goes straight into the window instead,
    /// if the picture would fill it, which saves copying the picture there. The picture is then
    /// painted whole again when a frame is next painted into it.
    void Paint(const Composition& frame, bool mayUseWindow = false);
    /// Whether the last frame went into the window rather than into the picture.
    bool IsInWindow() const { return _isInWindow; }
    /// The kept picture may have lost its pixels, so the next frame paints it whole.
    void PaintWholeNext() { _owesWhole = true; }
    /// The device has lost every texture, so the atlas and the picture are made anew.
    void ForgetDevice();

    /// False if painting the last list once more would make it sharper.
    bool IsSettled() const { return _isSettled; }
    /// Null before the first frame.
    const platform::Texture* Picture() const { return _picture ? &*_picture : nullptr; }
    /// The areas that the last frame painted again, in device pixels.
    const std::vector<platform::PixelRect>& PaintedAreas() const { return _areas; }

    /// Paints all of the last frame into another picture of the same size, or with none into the
    /// window that the picture fills, as if it had nothing to keep, and goes back to its own. False
    /// if it can't, because the atlas was emptied during that frame.
    bool PaintWholeInto(const platform::Texture* picture);

    const RasterCache& Rasters() const { return _rasters; }

    // For tests that hold a painter to what the rules alone give.

    /// Keeps nothing of what it painted but where its quads lay, which tells those at rest in the
    /// next frame: that one is rasterised, placed and painted whole anew. The rasters stay.
    void ForgetPainted() {
        ++_generation;
        _owesWhole = true;
    }
    /// Where the last frame's quads that it took to be moving lie, in device pixels. Their
    /// rasters are any of about the right size, so what they show there is not the rules' alone.
    std::vector<platform::PixelRect> MovingAreas() const;
    /// Where the last frame's quads lie whose texels don't fall on whole pixels one to one, as
    /// they do for one drawn at its raster's size on whole pixels, upright: turned, magnified,
    /// squashed, or stretched between a nine-slice's borders. The device blends neighbouring
    /// texels there, and rounds the blend by where the raster lies in the atlas, so two painters
    /// whose atlases hold it in other places may differ there by a step of each channel. Texels
    /// are counted in the atlas as the frame ends, so this is for a painter whose atlas keeps one
    /// size, as a second painter's does.
    std::vector<platform::PixelRect> SampledAreas() const;
    /// Whether the atlas was emptied during the last frame.
    bool EmptiedAtlas() const { return _atlasEmptied; }

private:
    using Quad = DrawList::Quad;

    /// A parallelogram of device pixels: the image of the unit square.
    using Shape = Transform;

    /// A frame's vertices, which come a few at a time, a quad's. A vector appends so few at the
    /// cost of a general insert; this appends them at the cost of a copy.
    class Vertices {
    public:
        std::size_t Size() const { return _size; }
        std::span<const platform::Vertex> All() const { return {_storage.data(), _size}; }
        std::span<const platform::Vertex> Of(std::size_t first, std::size_t count) const {
            return All().subspan(first, count);
        }
        /// Keeps the memory.
        void Clear() { _size = 0; }
        void Append(std::span<const platform::Vertex> vertices) {
            if (_storage.size() - _size < vertices.size()) {
                _storage.resize(std::max(2 * _storage.size(), _size + vertices.size()));
            }
            std::ranges::copy(vertices, _storage.begin() + static_cast<std::ptrdiff_t>(_size));
            _size += vertices.size();
        }

    private:
        /// Of which the first `_size` are the frame's.
        std::vector<platform::Vertex> _storage;
        std::size_t _size = 0;
    };

    /// What painting a quad gave, kept for one frame. Every frame copies most of them, so the
    /// fields are ordered to leave no gaps.
    struct Painted {
        Quad quad;
        /// The sprite's, since another sprite may come to have the same address.
        std::uint32_t spriteId = 0;
        std::uint32_t firstVertex = 0;
        /// Where and how large it was drawn, if `isPlaced`: what tells a quad at rest.
        std::uint64_t placement = 0;
        /// `_generation` as its vertices were emitted.
        std::uint64_t generation = 0;
        std::uint32_t vertexCount = 0;
        bool isPlaced = false;
        bool isAtRest = true;
        /// Whether it was painted before as it is, and its pixels were left alone.
        bool isKept = false;
        /// Whether the next frame kept it.
        bool isReused = false;
        /// What its vertices cover, in device pixels.
        platform::PixelRect bounds;
    };

    /// What a list of the frame gave, kept for one frame.
    struct PaintedPart {
        Composition::Part part;
        std::size_t firstPainted = 0;
    };

    /// Copies what the same drawing of a list gave in the last frame, if all of it still holds.
    bool Repaint(const Composition::Part& part);
    /// Copies the vertices that the same quad had in the last frame, if they still hold.
    bool Repaint(const Quad& quad);
    /// Keeps the last frame's painting of a quad.
    void Keep(Painted& last);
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
    /// Draws what was emitted since the last flush, wherever it falls.
    void Flush();
    /// Chooses the areas to paint again, from the quads that are not kept.
    void FindChangedAreas(platform::PixelSize size);
    /// Paints the areas again, each clipped, with every quad that overlaps it.
    void PaintAreas();
    /// Chooses where a frame that is painted whole goes, and fills it with the background.
    void BeginWhole();
    /// What follows draws into the picture, or with none into the window.
    void DrawInto(const platform::Texture* picture);
    void FillWhole();

    platform::Renderer& _renderer;
    RasterCache _rasters;
    /// The whole frame's, of which those from `_flushed` on are not yet drawn.
    Vertices _vertices;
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
    Vertices _lastVertices;
    std::size_t _resumeAt = 0;
    /// Just after the place in the last frame's quads of the last one kept. Those kept in a frame
    /// come from rising places, or they would be in another order with nothing painted again.
    std::size_t _keptUpTo = 0;
    /// The same for the lists that the quads came in.
    std::vector<PaintedPart> _parts;
    std::vector<PaintedPart> _lastParts;
    std::size_t _partsResumeAt = 0;
    /// How many of this frame's lists were not found since the last that was.
    std::size_t _partsUnfound = 0;

    std::optional<platform::Texture> _picture;
    platform::Pixel _background;
    /// Whether this frame's first quad hides the background, which then need not be painted.
    bool _isCovered = false;
    bool _owesWhole = true;
    /// Whether this frame is painted whole rather than in areas.
    bool _isWhole = true;
    /// Whether this frame, if it is painted whole, goes into the window.
    bool _mayUseWindow = false;
    /// Whether this frame has begun to be painted whole, into the window or the picture.
    bool _isBegun = false;
    bool _isInWindow = false;
    /// Whether frames went into the window since the picture was last painted.
    bool _isPictureStale = false;
    /// Whether the atlas was emptied during this frame.
    bool _atlasEmptied = false;
    std::vector<platform::PixelRect> _areas;
    Vertices _batch;
};

}  // namespace engine
