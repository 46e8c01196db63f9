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

Composition::Part Composition::Part::Of(const DrawList& list) {
    return {&list, list.Drawing(), list.Quads().size()};
}

Composition::Composition(Vec2 screenSize) : _screenSize(screenSize) {}

Composition::Composition(const DrawList& whole) : _screenSize(whole.ScreenSize()) {
    Clear(whole);
}

void Composition::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _background = DrawList::DEFAULT_BACKGROUND;
    _parts.clear();
    _isCovered = false;
}

void Composition::Clear(const DrawList& ground) {
    _parts.clear();
    _isCovered = false;
    _background = ground.Background();
    Add(ground);
}

void Composition::Add(const DrawList& part) {
    if (part.IsCovered()) {
        _parts.clear();
        _isCovered = true;
    }
    _parts.push_back(Part::Of(part));
}

void Composition::Replace(std::size_t index, const DrawList& part) {
    _parts.at(index) = Part::Of(part);
}

void Composition::Insert(std::span<const Arrival> arrivals) {
    _merged.clear();
    _merged.reserve(_parts.size() + arrivals.size());
    auto arrival = arrivals.begin();
    for (std::size_t index = 0; index <= _parts.size(); ++index) {
        for (; arrival != arrivals.end() && arrival->index == index; ++arrival) {
            _merged.push_back(Part::Of(*arrival->list));
        }
        if (index < _parts.size()) _merged.push_back(_parts[index]);
    }
    std::swap(_parts, _merged);
}

std::size_t Composition::QuadCount() const {
    std::size_t count = 0;
    for (const Part& part : _parts) {
        count += part.quads;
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
    const Part part = Part::Of(whole);
    return _screenSize == whole.ScreenSize() && _background == whole.Background() &&
           SameQuads(_parts, {&part, 1});
}

}  // namespace engine
