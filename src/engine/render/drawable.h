#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/small_vector.h"
#include "engine/core/transform.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// Base of every component that shows something: a sprite, a particle system, a whole canvas. It
/// draws while it is active and enabled, and keeps what it drew until something that it shows
/// changes: it is drawn again only after `MarkChanged`, a move of its object or one above it, or a
/// change of the camera's view or of the screen.
///
/// Within a stage the order is by `SortingOrder`, then the greater z first, then the older first.
class Drawable : public Component {
public:
    enum class Stage {
        /// Drawn by each camera whose culling mask has the object's layer.
        World,
        /// Drawn by `FrontCamera` over its world, and under the cameras stacked on it.
        CameraFront,
        /// Drawn over all cameras.
        Overlay,
        /// Left to something else, such as the canvas that it is in.
        None,
    };

    ~Drawable() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// Rises with each drawable made: of two that rank alike, the older is drawn first. For tests
    /// that put drawables in order themselves.
    std::uint64_t Birth() const { return _birth; }

protected:
    /// A class that overrides these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPlacementChanged() override { MarkChanged(); }

    /// What it shows has changed, so it is drawn again in the next frame.
    void MarkChanged();
    /// Whether what it drew last changes with time alone, so that it is drawn again in the next
    /// frame as if marked.
    virtual bool IsMoving() const { return false; }

    /// Read again whenever it is marked.
    virtual Stage DrawStage() const { return Stage::World; }
    virtual const Camera* FrontCamera() const { return nullptr; }

    /// Appends to the list, and changes nothing in the scene. `worldToScreen` is the drawing
    /// camera's; for an overlay it is the identity.
    virtual void Draw(DrawList& list, const Transform& worldToScreen) = 0;

private:
    friend class DrawQueue;

    using Rank = std::tuple<Stage, int, float, std::uint64_t>;

    /// What it drew for one camera, or for none as an overlay.
    struct Output {
        const Camera* camera = nullptr;
        Transform worldToScreen;
        Vec2 screenSize{};
        /// Held by nothing else: a shared pointer only since its type is not defined here. Null
        /// once it is marked, until it is drawn again.
        std::shared_ptr<DrawList> list;
        /// Where the frame shows it, as of the frame that the queue put together in `composition`.
        std::size_t place = 0;
        std::uint64_t composition = 0;
        /// Whether what the frame shows there covers the screen.
        bool covers = false;
    };

    /// Its place in the order, as it is now.
    Rank ReadRank() const;

    static inline std::uint64_t _births = 0;

    std::uint64_t _birth = _births++;
    int _sortingOrder = 0;
    bool _queued = false;
    /// Switched off, but kept in the queue's order with nothing to show, so that coming back
    /// changes only its places in the frame.
    bool _hasLeft = false;
    bool _marked = false;
    /// As of the last frame in which it was marked.
    Rank _rank{};
    int _layer = 0;
    const Camera* _frontCamera = nullptr;
    /// Nearly always one, kept in the drawable itself, which a frame that draws it touches anyway.
    SmallVector<Output> _outputs;
};

}  // namespace engine
