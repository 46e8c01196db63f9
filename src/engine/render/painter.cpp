#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

#include <glm/common.hpp>

namespace engine {
namespace {

using Fit = RasterCache::Fit;

constexpr Rect WHOLE{{0, 0}, {1, 1}};

/// Just short of a half, because centred layouts put many edges exactly on half pixels.
constexpr float ROUNDING_BIAS = 0.47f;
/// More than the float error between two neighbours' ideas of the edge that they share.
constexpr float SEAM_GUARD = 0.004f;
/// How far the last frame's quads are searched for one that is painted again: past a few that
/// have gone, but not so far that each new quad costs much.
constexpr std::size_t LOOK_AHEAD = 8;
/// Past so many changed quads, they are painted again as one area.
constexpr std::size_t MOST_CHANGES_APART = 64;
/// The areas painted again, at most.
constexpr std::size_t MOST_AREAS = 8;
/// Two areas become one when that paints no more than this many pixels besides theirs.
constexpr int MERGING_ALLOWANCE = 32 * 32;
/// When the changes cover this share of the picture, it is cheaper to paint it whole.
constexpr double WHOLE_SHARE = 0.5;

using platform::PixelRect;

std::int64_t AreaOf(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : static_cast<std::int64_t>(rect.width) * rect.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height && !a.IsEmpty() && !b.IsEmpty();
}

/// The whole pixels that hold the centre of any pixel that the vertices cover, within the picture.
PixelRect BoundsOf(std::span<const platform::Vertex> vertices, platform::PixelSize picture) {
    if (vertices.empty()) return {};
    Vec2 low(vertices.front().x, vertices.front().y);
    Vec2 high = low;
    for (const platform::Vertex& vertex : vertices) {
        low = glm::min(low, Vec2(vertex.x, vertex.y));
        high = glm::max(high, Vec2(vertex.x, vertex.y));
    }
    // A NaN gives an empty area, as it draws nothing.
    const Vec2 size(picture.width, picture.height);
    const Vec2 from = glm::clamp(glm::floor(low), Vec2(0), size);
    const Vec2 to = glm::clamp(glm::ceil(high), Vec2(0), size);
    if (!(to.x > from.x && to.y > from.y)) return {};
    return {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
            static_cast<int>(to.y - from.y)};
}

/// Adds an area to those of the frame, merging it with any that it is close to.
void AddArea(std::vector<PixelRect>& areas, PixelRect area) {
    if (area.IsEmpty()) return;
    for (std::size_t i = 0; i < areas.size();) {
        const PixelRect merged = Union(areas[i], area);
        if (AreaOf(merged) > AreaOf(areas[i]) + AreaOf(area) + MERGING_ALLOWANCE) {
            ++i;
            continue;
        }
        // The merged area may now be close to one that was passed, so the search starts again.
        area = merged;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    areas.push_back(area);
}

Vec2 Lengths(const Transform& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

Transform ShapeOf(const Transform& toDevice, const Rect& rect) {
    const Vec2 size = rect.Size();
    return {toDevice.xAxis * size.x, toDevice.yAxis * size.y, toDevice.Point(rect.min)};
}

/// Whether the axes run along the rows and columns of pixels, in any of the four quarter turns.
bool IsUpright(const Transform& transform) {
    const auto isStraight = [](Vec2 axis) {
        const Vec2 reach = glm::abs(axis);
        return std::min(reach.x, reach.y) <= 1e-5f * std::max(reach.x, reach.y);
    };
    return isStraight(transform.xAxis) && isStraight(transform.yAxis);
}

/// Moves each edge of an upright shape to the nearest pixel boundary. Shapes that share an edge
/// round it alike or overlap, and never part.
Transform Snapped(const Transform& shape) {
    const Vec2 outward = glm::sign(shape.xAxis + shape.yAxis) * SEAM_GUARD;
    const Vec2 from = glm::floor(shape.origin + ROUNDING_BIAS - outward);
    const Vec2 diagonal = glm::floor(shape.Point({1, 1}) + ROUNDING_BIAS + outward) - from;
    const Vec2 row{diagonal.x, 0};
    const Vec2 column{0, diagonal.y};
    const bool xRunsAlongRows = std::abs(shape.xAxis.x) > std::abs(shape.xAxis.y);
    return xRunsAlongRows ? Transform{row, column, from} : Transform{column, row, from};
}

platform::Vertex FadedOut(platform::Vertex vertex, Vec2 offset) {
    vertex.x += offset.x;
    vertex.y += offset.y;
    vertex.color.a = 0;
    return vertex;
}

std::uint64_t Mix(std::uint64_t hash, Vec2 value) {
    hash = (hash ^ std::bit_cast<std::uint64_t>(std::array{value.x, value.y})) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 29);
}

std::uint32_t SpriteIdOf(const DrawList::Quad& quad) {
    return quad.sprite ? quad.sprite->Id() : 0;
}

/// One of the three stretches that a nine-slice has along each axis.
struct Slice {
    float from = 0;  ///< Fractions of the shape.
    float to = 0;
    float firstTexel = 0;
    float lastTexel = 0;
};

/// `low` and `high` are the borders as fractions of the sprite. They are widened to whole texels,
/// which at rest are whole pixels too.
std::array<Slice, 3> SlicesAlong(float low, float high, float texels, float spritePixels,
                                 float shapePixels) {
    const float texelShare = spritePixels / texels / shapePixels;
    const float room = std::min(texels, std::floor(1 / texelShare + 0.01f));
    const float lowTexels = std::min(std::ceil(low * texels), room);
    const float highTexels = std::min(std::ceil(high * texels), room - lowTexels);
    const float start = lowTexels * texelShare;
    const float end = 1 - highTexels * texelShare;
    // A stretched middle samples from texel centres, or the borders would smear into it.
    const float middle = texels - lowTexels - highTexels;
    const bool isStretched = std::abs(shapePixels - spritePixels) >= 0.5f;
    const float inset = isStretched ? std::min(0.5f, middle / 2) : 0;
    return {{{0, start, 0, lowTexels},
             {start, end, lowTexels + inset, lowTexels + middle - inset},
             {end, 1, texels - highTexels, texels}}};
}

}  // namespace

Painter::Painter(platform::Renderer& renderer, AtlasSides atlas)
    : _renderer(renderer),
      _rasters(
          renderer,
          [this] {
              // What was emitted so far must be drawn before the atlas changes under it. Only a
              // frame painted whole can be drawn in pieces as it goes.
              _isWhole = true;
              BeginWhole();
              Flush();
              _atlasEmptied = true;
              ++_generation;
          },
          atlas) {}

void Painter::Paint(const Composition& list, bool mayUseWindow) {
    const platform::PixelSize pixels = _renderer.PictureSize();
    const bool isNewPicture = !_picture || _picture->Size() != pixels;
    if (isNewPicture) _picture = _renderer.CreatePicture(pixels);
    _mayUseWindow = mayUseWindow && _renderer.FillsWindow();
    _isBegun = false;
    _isInWindow = false;
    _isWhole = std::exchange(_owesWhole, false) || isNewPicture || list.Background() != _background;
    _background = list.Background();
    _isCovered = list.IsCovered();
    _atlasEmptied = false;

    const Vec2 scale = Vec2(pixels.width, pixels.height) / list.ScreenSize();
    const Transform screenToDevice{{scale.x, 0}, {0, -scale.y}, Vec2(0, pixels.height)};
    if (screenToDevice != _screenToDevice) {
        _screenToDevice = screenToDevice;
        ++_generation;
    }
    _rasters.BeginFrame();
    std::swap(_placements, _lastPlacements);
    _placements.Reset(list.QuadCount());
    _isSettled = true;
    std::swap(_vertices, _lastVertices);
    _vertices.Clear();
    _flushed = 0;
    std::swap(_painted, _lastPainted);
    _painted.clear();
    _resumeAt = 0;
    _keptUpTo = 0;
    std::swap(_parts, _lastParts);
    _parts.clear();
    _partsResumeAt = 0;
    _partsUnfound = 0;

    for (const Composition::Part& part : list.Parts()) {
        // An empty list paints nothing, and is left out of those that the next frame looks for.
        if (part.quads == 0) continue;
        const std::size_t first = _painted.size();
        if (!Repaint(part)) {
            for (const Quad& quad : part.list->Quads()) {
                if (!Repaint(quad)) PaintAnew(quad, screenToDevice * quad.transform);
            }
        }
        _parts.push_back({part, first});
    }
    if (!_isWhole) FindChangedAreas(pixels);
    if (!_isWhole && _isPictureStale) {
        // The window has frames that the picture lacks, so the picture is brought up to date whole.
        _mayUseWindow = false;
        _isWhole = true;
    }
    if (_isWhole) {
        BeginWhole();
        Flush();
        _areas.assign({{0, 0, pixels.width, pixels.height}});
    } else {
        _renderer.DrawInto(*_picture);
        PaintAreas();
    }
}

void Painter::ForgetDevice() {
    _rasters.Forget();
    ++_generation;
    _picture.reset();
    _owesWhole = true;
}

bool Painter::PaintWholeInto(const platform::Texture* picture) {
    if (_atlasEmptied || !_picture) return false;
    if (picture && picture->Size() != _picture->Size()) return false;
    DrawInto(picture);
    _renderer.Fill({0, 0, _picture->Size().width, _picture->Size().height}, _background);
    _renderer.DrawQuads(_rasters.CurrentAtlas().Texture(), _vertices.All());
    _renderer.DrawInto(*_picture);
    return true;
}

std::vector<PixelRect> Painter::MovingAreas() const {
    std::vector<PixelRect> areas;
    for (const Painted& each : _painted) {
        if (each.isPlaced && !each.isAtRest) areas.push_back(each.bounds);
    }
    return areas;
}

std::vector<PixelRect> Painter::SampledAreas() const {
    const platform::PixelSize atlas = _rasters.CurrentAtlas().Texture().Size();
    const Vec2 texels(atlas.width, atlas.height);
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
    // Whether the vertices of one quad, in the order that `Emit` gives them, take each pixel's
    // centre to a texel's: the edges from the first corner run along rows or columns, as long
    // in pixels as in texels. A quad that shows one texel alone, as a fill does, blends nothing.
    const auto isOneToOne = [&](std::span<const platform::Vertex> quad) {
        const auto pixels = [&](std::size_t i) { return Vec2(quad[i].x, quad[i].y); };
        const auto texel = [&](std::size_t i) { return Vec2(quad[i].u, quad[i].v) * texels; };
        const Vec2 alongPixels = pixels(1) - pixels(0);
        const Vec2 acrossPixels = pixels(3) - pixels(0);
        const Vec2 alongTexels = texel(1) - texel(0);
        const Vec2 acrossTexels = texel(3) - texel(0);
        if (alongTexels == Vec2() && acrossTexels == Vec2()) return true;
        const auto matches = [&](Vec2 inPixels, Vec2 inTexels) {
            const bool isStraight = std::min(std::abs(inPixels.x), std::abs(inPixels.y)) < 1e-3f &&
                                    std::min(std::abs(inTexels.x), std::abs(inTexels.y)) < 1e-3f;
            return isStraight && std::abs(glm::length(inPixels) - glm::length(inTexels)) < 1e-3f;
        };
        return isWhole(quad[0].x) && isWhole(quad[0].y) && isWhole(texel(0).x) &&
               isWhole(texel(0).y) && matches(alongPixels, alongTexels) &&
               matches(acrossPixels, acrossTexels);
    };
    std::vector<PixelRect> areas;
    for (const Painted& each : _painted) {
        const auto vertices = _vertices.Of(each.firstVertex, each.vertexCount);
        for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
            if (!isOneToOne(vertices.subspan(first, 4))) {
                areas.push_back(each.bounds);
                break;
            }
        }
    }
    return areas;
}

void Painter::FindChangedAreas(platform::PixelSize size) {
    _areas.clear();
    const double wholeShare = WHOLE_SHARE * size.width * size.height;
    // Past so many changes only their union counts, so those before are merged only at the end,
    // if there are no more; and once the union covers enough to paint the picture whole, the
    // rest need not be seen.
    std::array<PixelRect, MOST_CHANGES_APART> apart;
    std::size_t changes = 0;
    PixelRect all;
    const auto makesWhole = [&](const Painted& each) {
        if (changes < MOST_CHANGES_APART) apart[changes] = each.bounds;
        ++changes;
        all = Union(all, each.bounds);
        return changes > MOST_CHANGES_APART && static_cast<double>(AreaOf(all)) >= wholeShare;
    };
    // Where quads came or changed, and where they were.
    if (std::ranges::any_of(
            _painted, [&](const Painted& each) { return !each.isKept && makesWhole(each); }) ||
        std::ranges::any_of(_lastPainted, [&](const Painted& each) {
            return !each.isReused && makesWhole(each);
        })) {
        _isWhole = true;
        return;
    }
    if (changes <= MOST_CHANGES_APART) {
        for (const PixelRect& area : std::span(apart).first(changes)) {
            AddArea(_areas, area);
        }
    }
    if (changes > MOST_CHANGES_APART || _areas.size() > MOST_AREAS) _areas.assign({all});
    if (_areas.size() == 1 && _areas.front().IsEmpty()) _areas.clear();

    std::int64_t covered = 0;
    for (const PixelRect& area : _areas) {
        covered += AreaOf(area);
    }
    if (static_cast<double>(covered) >= wholeShare) _isWhole = true;
}

void Painter::PaintAreas() {
    const platform::Texture& atlas = _rasters.CurrentAtlas().Texture();
    for (const PixelRect& area : _areas) {
        _batch.Clear();
        for (const Painted& painted : _painted) {
            if (!Overlap(painted.bounds, area)) continue;
            _batch.Append(_vertices.Of(painted.firstVertex, painted.vertexCount));
        }
        _renderer.Clip(&area);
        if (!_isCovered) _renderer.Fill(area, _background);
        _renderer.DrawQuads(atlas, _batch.All());
    }
    _renderer.Clip(nullptr);
}

void Painter::BeginWhole() {
    if (std::exchange(_isBegun, true)) return;
    _isInWindow = _mayUseWindow;
    _isPictureStale = _isInWindow;
    DrawInto(_isInWindow ? nullptr : &*_picture);
    FillWhole();
}

void Painter::DrawInto(const platform::Texture* picture) {
    if (picture) {
        _renderer.DrawInto(*picture);
    } else {
        _renderer.DrawIntoWindow();
    }
}

void Painter::FillWhole() {
    const platform::PixelSize size = _picture->Size();
    _renderer.Clip(nullptr);
    if (!_isCovered) _renderer.Fill({0, 0, size.width, size.height}, _background);
}

bool Painter::Repaint(const Composition::Part& part) {
    const std::size_t end = std::min(_lastParts.size(), _partsResumeAt + LOOK_AHEAD);
    for (std::size_t place = _partsResumeAt; place < end; ++place) {
        const PaintedPart& last = _lastParts[place];
        // A list that was added to since it was painted has more quads.
        if (last.part != part) continue;

        _partsResumeAt = place + 1;
        _partsUnfound = 0;
        const auto from = _lastPainted.begin() + static_cast<std::ptrdiff_t>(last.firstPainted);
        const std::span<Painted> painted(from, part.quads);
        // Only a quad at rest is painted the same way twice: one that has just stopped is snapped.
        if (last.firstPainted < _keptUpTo ||
            !std::ranges::all_of(painted, [this](const Painted& each) {
                return each.isAtRest && each.generation == _generation;
            })) {
            _resumeAt = std::max(_resumeAt, last.firstPainted);
            return false;
        }
        for (Painted& each : painted) {
            Keep(each);
        }
        _resumeAt = last.firstPainted + part.quads;
        return true;
    }
    // A list drawn again most often stands where its last drawing stood, after the last one found
    // and those not found since, so its quads are looked for from there.
    const std::size_t guess = _partsResumeAt + _partsUnfound++;
    if (guess < _lastParts.size()) _resumeAt = std::max(_resumeAt, _lastParts[guess].firstPainted);
    return false;
}

bool Painter::Repaint(const Quad& quad) {
    const std::uint32_t spriteId = SpriteIdOf(quad);
    const std::size_t end = std::min(_lastPainted.size(), _resumeAt + LOOK_AHEAD);
    for (std::size_t place = std::max(_resumeAt, _keptUpTo); place < end; ++place) {
        Painted& last = _lastPainted[place];
        // Most of those looked at have moved, which their origins tell soonest.
        if (last.quad.transform.origin != quad.transform.origin || last.quad != quad ||
            last.spriteId != spriteId) {
            continue;
        }

        _resumeAt = place + 1;
        // Only a quad at rest is painted the same way twice: one that has just stopped is snapped.
        if (!last.isAtRest || last.generation != _generation) return false;
        Keep(last);
        return true;
    }
    return false;
}

void Painter::Keep(Painted& last) {
    last.isReused = true;
    _keptUpTo = static_cast<std::size_t>(&last - _lastPainted.data()) + 1;
    Painted& painted = _painted.emplace_back(last);
    painted.isKept = true;
    painted.isReused = false;
    painted.firstVertex = static_cast<std::uint32_t>(_vertices.Size());
    _vertices.Append(_lastVertices.Of(last.firstVertex, last.vertexCount));
    if (last.isPlaced) _placements.Insert(last.placement);
}

void Painter::PaintAnew(const Quad& quad, const Transform& toDevice) {
    _painted.push_back({.quad = quad, .spriteId = SpriteIdOf(quad)});
    const std::size_t first = _vertices.Size();
    switch (quad.kind) {
        case Quad::Kind::Fill: PaintFill(quad, toDevice); break;
        case Quad::Kind::Sprite: PaintSprite(quad, toDevice); break;
        case Quad::Kind::NineSlice: PaintNineSlice(quad, toDevice); break;
        case Quad::Kind::Glyph: PaintGlyph(quad, toDevice); break;
    }
    // Read afterwards: the atlas may have been replaced on the way, before any vertex was emitted.
    Painted& painted = _painted.back();
    painted.generation = _generation;
    painted.firstVertex = static_cast<std::uint32_t>(first);
    painted.vertexCount = static_cast<std::uint32_t>(_vertices.Size() - first);
    painted.bounds = BoundsOf(_vertices.All().subspan(first), _picture->Size());
}

Fit Painter::TrackMotion(const Quad& quad, const Transform& toDevice) {
    // Where a glyph stands within its label is left out, so that a counter is sharp as it counts.
    const Vec2 place = quad.kind == Quad::Kind::Glyph ? Vec2{} : quad.rect.min;
    const Vec2 size = glm::round(quad.rect.Size() * Lengths(toDevice) * 64.0f);
    std::uint64_t hash = 0;
    for (const Vec2 part : {toDevice.xAxis, toDevice.yAxis, toDevice.origin, place, size}) {
        hash = Mix(hash, part);
    }
    _placements.Insert(hash);

    const bool isAtRest = _lastPlacements.Contains(hash);
    _isSettled = _isSettled && isAtRest;
    _painted.back().placement = hash;
    _painted.back().isPlaced = true;
    _painted.back().isAtRest = isAtRest;
    return isAtRest ? Fit::Exact : Fit::Near;
}

void Painter::PaintFill(const Quad& quad, const Transform& toDevice) {
    const Shape shape = ShapeOf(toDevice, quad.rect);
    const Vec2 white = _rasters.CurrentAtlas().White().Centre();
    Emit(IsUpright(shape) ? Snapped(shape) : shape, WHOLE, {white, white}, quad.color,
         quad.topColor);
    Feather(shape, WHOLE);
}

void Painter::PaintSprite(const Quad& quad, const Transform& toDevice) {
    const Fit fit = TrackMotion(quad, toDevice);
    Shape shape = ShapeOf(toDevice, quad.rect);
    if (fit == Fit::Exact && IsUpright(shape)) shape = Snapped(shape);

    const Rect area = _rasters.OfSprite(*quad.sprite, glm::max(Lengths(shape), 1.0f), fit).area;
    if (area == Rect{}) return;
    Emit(shape, WHOLE, area, quad.color, quad.color);
    Feather(shape, WHOLE);
}

void Painter::PaintNineSlice(const Quad& quad, const Transform& toDevice) {
    const Fit fit = TrackMotion(quad, toDevice);
    const Vec2 natural = quad.sprite->Size();
    Shape shape = ShapeOf(toDevice, quad.rect);
    Vec2 pixels = glm::max(natural * quad.borderScale * Lengths(toDevice), 1.0f);
    if (fit == Fit::Exact && IsUpright(shape)) {
        shape = Snapped(shape);
        // A side that differs from the sprite's only by rounding is not stretched at all.
        const Vec2 shown = glm::max(Lengths(shape), 1.0f);
        pixels =
            glm::mix(glm::round(pixels), shown, glm::lessThan(glm::abs(shown - pixels), Vec2(1)));
    }
    const Rect area = _rasters.OfSprite(*quad.sprite, pixels, fit).area;
    const Vec2 shown = Lengths(shape);
    if (area == Rect{} || shown.x == 0 || shown.y == 0) return;

    const Borders& borders = quad.sprite->Slices();
    const auto columns = SlicesAlong(borders.left / natural.x, borders.right / natural.x,
                                     area.Size().x, pixels.x, shown.x);
    const auto rows = SlicesAlong(borders.bottom / natural.y, borders.top / natural.y,
                                  area.Size().y, pixels.y, shown.y);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (row.from >= row.to || column.from >= column.to) continue;
            const Rect part{{column.from, row.from}, {column.to, row.to}};
            Emit(shape, part,
                 {{area.min.x + column.firstTexel, area.max.y - row.lastTexel},
                  {area.min.x + column.lastTexel, area.max.y - row.firstTexel}},
                 quad.color, quad.color);
            Feather(shape, part);
        }
    }
}

void Painter::PaintGlyph(const Quad& quad, const Transform& toDevice) {
    const Fit fit = TrackMotion(quad, toDevice);
    const Shape square = ShapeOf(toDevice, quad.rect);
    const Vec2 fontPixels = Lengths(square);
    const auto raster = _rasters.OfGlyph(quad.character, std::max(fontPixels.x, fontPixels.y), fit);
    if (raster.area == Rect{}) return;

    Transform texelToDevice = square * Transform::From({}, 0, 1.0f / raster.size);
    const Vec2 mismatch = glm::abs(fontPixels - raster.size);
    if (fit == Fit::Exact && IsUpright(square) && std::max(mismatch.x, mismatch.y) < 0.25f) {
        texelToDevice = {glm::round(texelToDevice.xAxis), glm::round(texelToDevice.yAxis),
                         glm::floor(square.origin + ROUNDING_BIAS)};
    }
    Emit(ShapeOf(texelToDevice, {raster.bearing, raster.bearing + raster.area.Size()}), WHOLE,
         raster.area, quad.color, quad.color);
}

void Painter::Emit(const Shape& shape, const Rect& part, const Rect& area, platform::Pixel bottom,
                   platform::Pixel top) {
    const platform::PixelSize atlas = _rasters.CurrentAtlas().Texture().Size();
    const Vec2 texel = 1.0f / Vec2(atlas.width, atlas.height);
    const auto corner = [&](Vec2 fraction, Vec2 source, platform::Pixel color) {
        const Vec2 point = shape.Point(fraction);
        return platform::Vertex{point.x, point.y, color, source.x * texel.x, source.y * texel.y};
    };
    // The atlas runs downwards, so the bottom of the quad shows the end of the area.
    _vertices.Append(std::array{corner(part.min, {area.min.x, area.max.y}, bottom),
                                corner({part.max.x, part.min.y}, area.max, bottom),
                                corner(part.max, {area.max.x, area.min.y}, top),
                                corner({part.min.x, part.max.y}, area.min, top)});
}

void Painter::Feather(const Shape& shape, const Rect& part) {
    if (IsUpright(shape)) return;
    const Vec2 right = glm::normalize(shape.xAxis);
    const Vec2 up = glm::normalize(shape.yAxis);
    // In the order of the quad's sides, each of which runs from one vertex to the next.
    const std::array outward{-up, right, up, -right};
    const std::array isAtRim{part.min.y == 0, part.max.x == 1, part.max.y == 1, part.min.x == 0};

    // A copy, for appending may move the vertices.
    std::array<platform::Vertex, 4> corners;
    std::ranges::copy(_vertices.Of(_vertices.Size() - 4, 4), corners.begin());
    for (std::size_t side = 0; side < 4; ++side) {
        if (!isAtRim[side]) continue;
        const platform::Vertex& from = corners[side];
        const platform::Vertex& to = corners[(side + 1) % 4];
        _vertices.Append(
            std::array{from, to, FadedOut(to, outward[side]), FadedOut(from, outward[side])});
    }
}

void Painter::Flush() {
    _renderer.DrawQuads(_rasters.CurrentAtlas().Texture(), _vertices.All().subspan(_flushed));
    _flushed = _vertices.Size();
}

}  // namespace engine
