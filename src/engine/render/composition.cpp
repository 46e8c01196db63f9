#include "engine/render/composition.h"

#include <algorithm>

namespace engine {
namespace {

using Part = Composition::Part;
using Quad = DrawList::Quad;

/// Whether the two give the same quads in the same order. Where both reach the same drawing of a
/// list at once, it is passed over whole.
bool SameQuads(std::span<const Part> a, std::span<const Part> b) {
    std::span<const Quad> left;
    std::span<const Quad> right;
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        if (left.empty() && right.empty()) {
            while (i < a.size() && j < b.size() && a[i] == b[j]) {
                ++i;
                ++j;
            }
        }
        while (left.empty() && i < a.size()) {
            left = a[i++].list->Quads();
        }
        while (right.empty() && j < b.size()) {
            right = b[j++].list->Quads();
        }
        if (left.empty() || right.empty()) return left.empty() && right.empty();
        const std::size_t count = std::min(left.size(), right.size());
        if (!std::ranges::equal(left.first(count), right.first(count))) return false;
        left = left.subspan(count);
        right = right.subspan(count);
    }
}

}  // namespace

Composition::Composition(Vec2 screenSize) : _screenSize(screenSize) {}

Composition::Composition(const DrawList& whole) : _screenSize(whole.ScreenSize()) {
    Clear(whole);
}

void Composition::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _background = {0, 0, 0, 255};
    _parts.clear();
    _dropped = 0;
    _isCovered = false;
}

void Composition::Clear(const DrawList& ground) {
    _dropped += _parts.size();
    _parts.clear();
    _isCovered = false;
    _background = ground.Background();
    Add(ground);
}

std::size_t Composition::Add(const DrawList& part) {
    if (part.IsCovered()) {
        _dropped += _parts.size();
        _parts.clear();
        _isCovered = true;
    }
    _parts.push_back({&part, part.Drawing()});
    return _dropped + _parts.size() - 1;
}

void Composition::Replace(std::size_t place, const DrawList& part) {
    if (place >= _dropped) _parts.at(place - _dropped) = {&part, part.Drawing()};
}

const DrawList* Composition::At(std::size_t place) const {
    return place >= _dropped && place - _dropped < _parts.size() ? _parts[place - _dropped].list
                                                                 : nullptr;
}

std::size_t Composition::QuadCount() const {
    std::size_t count = 0;
    for (const Part& part : _parts) {
        count += part.list->Quads().size();
    }
    return count;
}

std::vector<DrawList::Quad> Composition::Quads() const {
    std::vector<Quad> quads;
    quads.reserve(QuadCount());
    for (const Part& part : _parts) {
        quads.insert(quads.end(), part.list->Quads().begin(), part.list->Quads().end());
    }
    return quads;
}

bool Composition::operator==(const Composition& other) const {
    return _screenSize == other._screenSize && _background == other._background &&
           SameQuads(_parts, other._parts);
}

bool Composition::operator==(const DrawList& whole) const {
    const Part part{&whole, whole.Drawing()};
    return _screenSize == whole.ScreenSize() && _background == whole.Background() &&
           SameQuads(_parts, {&part, 1});
}

}  // namespace engine
