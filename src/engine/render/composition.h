#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// One frame's picture as the lists that it is made of, back to front, each as it was drawn: it
/// copies no quad. The lists belong to others, who must keep each as it is for as long as a
/// composition shows it.
class Composition {
public:
    /// A list, which of its drawings is shown, and how many quads that drawing had.
    struct Part {
        const DrawList* list = nullptr;
        std::uint64_t drawing = 0;
        std::size_t quads = 0;

        static Part Of(const DrawList& list);
        bool operator==(const Part&) const = default;
    };

    explicit Composition(Vec2 screenSize = {});
    /// Of one list, which must outlive it.
    explicit Composition(const DrawList& whole);

    /// Empties it, and keeps its memory.
    void Reset(Vec2 screenSize);
    /// Drops everything before, and shows the list's background under what follows.
    void Clear(const DrawList& ground);
    /// Adds a list of the same screen size. One that covers the screen drops everything before it.
    void Add(const DrawList& part);
    /// A list to show before the part that has the index, or last for the number of parts.
    struct Arrival {
        std::size_t index = 0;
        const DrawList* list = nullptr;
    };

    /// Shows another list in place of one of its parts. It may cover the screen only if the one
    /// that it replaces did.
    void Replace(std::size_t index, const DrawList& part);
    /// Shows each before the part that had its index as it was called, in the order given, which
    /// must be that of their indices. None may cover the screen.
    void Insert(std::span<const Arrival> arrivals);

    Vec2 ScreenSize() const { return _screenSize; }
    platform::Pixel Background() const { return _background; }
    std::span<const Part> Parts() const { return _parts; }
    /// Whether its first quad is an opaque fill of the whole screen, which hides the background.
    bool IsCovered() const { return _isCovered; }
    std::size_t QuadCount() const;
    /// All the quads, in order, copied into one.
    std::vector<DrawList::Quad> Quads() const;

    /// Whether the two show the same, however they are cut into parts.
    bool operator==(const Composition& other) const;
    bool operator==(const DrawList& whole) const;

private:
    Vec2 _screenSize;
    platform::Pixel _background = DrawList::DEFAULT_BACKGROUND;
    std::vector<Part> _parts;
    std::vector<Part> _merged;  ///< Room for `Insert`.
    bool _isCovered = false;
};

}  // namespace engine
