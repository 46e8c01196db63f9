#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/composition.h"
#include "engine/render/drawable.h"

namespace engine {

/// Knows the cameras and the drawables, and puts a frame's picture together from what each drawable
/// kept of its last drawing. A frame draws again only what was marked as changed, and puts it in
/// its place in the last frame's picture, without passing over the rest: a newcomer takes a place
/// after its neighbour, and one that is switched off keeps its place with nothing in it. Only a
/// new order, other cameras or a destroyed drawable make it put the picture together anew.
class DrawQueue : public Service<DrawQueue> {
public:
    void Add(Drawable& drawable);
    void Add(Camera& camera);

    /// The first camera that is marked as main, active and enabled, or null.
    Camera* MainCamera() const;

    /// The whole picture, back to front, until the next call. It shows lists that the queue keeps,
    /// each as it is, until the end of the frame after next.
    const Composition& Draw(Vec2 screenSize);
    /// Whether the last `Draw` shows something other than the one before.
    bool HasChanged() const { return _hasChanged; }
    /// Appends the same by drawing every camera and drawable afresh, and changes nothing that the
    /// next frame reads: tests hold `Draw` to it.
    void DrawWhole(DrawList& list);
    /// For tests that follow the drawing's order: calls `clear` with each camera that covers the
    /// screen with its background, and `draw` with each drawable and the camera that draws it, null
    /// for an overlay, in the order in which `DrawWhole` paints them.
    void VisitWhole(const std::function<void(const Camera&)>& clear,
                    const std::function<void(Drawable&, const Camera*)>& draw);
    /// For tests that walk the scene themselves: appends what the drawable draws for the camera,
    /// null for an overlay, as `DrawWhole` has it draw.
    static void DrawAlone(Drawable& drawable, const Camera* camera, DrawList& list);

    /// Every camera, in order of depth as of the last `Draw`. One destroyed since tests as absent.
    std::vector<Ref<Camera>> Cameras() const;

private:
    friend class Camera;
    friend class Drawable;

    using Stage = Drawable::Stage;

    struct Entry {
        Ref<Drawable> drawable;
        /// These three as of the last frame in which it was marked.
        Drawable::Rank rank;
        int layer = 0;
        const Camera* frontCamera = nullptr;
        /// Whether it was destroyed, to be dropped in one pass.
        bool isGone = false;
    };

    /// One camera's drawing of its world and what stands in front of it: of a camera that clears,
    /// or of one in its stack.
    struct Pass {
        const Camera* camera = nullptr;
        Transform worldToScreen;
        std::uint32_t cullingMask = 0;
        /// A camera that clears covers the screen with its background first.
        bool clears = false;
        Color background;
        std::optional<Color> backgroundTop;

        bool operator==(const Pass&) const = default;
    };

    /// An output drawn again as its mark was taken, to be shown in its place.
    struct Redrawn {
        std::size_t place = 0;
        const DrawList* list = nullptr;
        /// Whether what the place showed covered the screen.
        bool covered = false;
    };

    /// Drawn again in the next frame.
    void Mark(Drawable& drawable);
    /// Shows nothing from now on, and keeps its place in the order until it is enabled again.
    void Leave(Drawable& drawable);
    /// Drops out at the next frame.
    void Forget(Drawable& drawable);
    /// Forgets what was kept for the camera at that address, which is gone: its memory may
    /// already be another's, so the address is compared only, never followed.
    void Forget(const Camera* camera);
    /// Shows nothing in the places of those that left since the last frame.
    void EmptyPlacesOfLeavers();

    /// Where the drawable keeps what it drew for the camera, emptied if the view changed.
    Drawable::Output& OutputOf(Drawable& drawable, const Camera* camera,
                               const Transform& worldToScreen);
    /// What the drawable drew for the camera, drawn again if it was marked or the view changed.
    Drawable::Output& PartOf(Drawable& drawable, const Camera* camera,
                             const Transform& worldToScreen, Vec2 screenSize);
    /// Draws the output again, as it was marked.
    void Redraw(Drawable& drawable, Drawable::Output& output, Vec2 screenSize);
    /// Keeps what a drawable drew for as long as a frame's list may show it, then for another
    /// drawing.
    void Retire(std::shared_ptr<DrawList>& part);
    std::shared_ptr<DrawList> Spare(Vec2 screenSize);
    /// The passes of the cameras as they are now, in drawing order, even if they were not put in
    /// order since they last changed.
    std::vector<Pass> ReadPasses() const;
    /// Forgets the cameras that were destroyed, and puts the rest in order of depth.
    void SortCameras();
    /// Drops the drawables that were destroyed, and takes the marks, with the screen's size if
    /// the cameras' view is the last frame's. False if the last frame's picture can't be changed
    /// into this one's place by place.
    bool Refresh(std::optional<Vec2> screenSize);
    void DropForgotten();
    /// Reads again the place in the order of each that was marked. False if it moved. Given the
    /// screen's size, draws again each output that the frame shows, and keeps it for `Patch`.
    bool TakeMarks(std::optional<Vec2> screenSize);
    /// Puts the frame together anew from every entry.
    void Compose(Vec2 screenSize);
    /// Shows what was drawn again in the places that it had, and gives the newcomers places after
    /// those that come just before them. False if that can't be done, as when a list started or
    /// stopped covering the screen.
    bool Patch(Vec2 screenSize);
    bool Welcome(Drawable& newcomer, Vec2 screenSize);
    /// Whether the pass, or none for the overlays, draws the entry.
    static bool Draws(const Pass* pass, const Entry& entry);

    /// The frame's places. Each names one of its parts, and keeps naming it as parts are added
    /// before it, until a cover drops it.
    std::size_t Show(const DrawList& part);
    /// The newcomer's output waits for `Arrive` to be shown.
    void ShowAfter(std::size_t place, const DrawList& part, Drawable::Output& output);
    void Arrive();
    /// False if the place was dropped.
    bool IsShown(std::size_t place) const;
    void ShowInstead(std::size_t place, const DrawList& part);
    void DropPlaces();
    /// The entries, in drawing order, of what `DrawWhole` draws.
    std::vector<Entry> WholeOrder() const;
    /// Calls `draw` with each drawable and the pass that draws it, null for an overlay, and
    /// `clear` with each pass that clears, all in drawing order.
    template <class DrawPart, class Clear>
    void DrawPasses(const std::vector<Pass>& passes, const std::vector<Entry>& entries,
                    DrawPart draw, Clear clear);
    template <class DrawPart>
    void DrawStage(const std::vector<Entry>& entries, Stage stage, const Pass* pass, DrawPart draw);

    std::vector<Entry> _entries;  ///< In drawing order, as of the last frame.
    /// How many of them have left.
    std::size_t _left = 0;
    /// Those of `_entries` from here on came since the last frame, and are not yet in order.
    std::size_t _sorted = 0;
    std::vector<Ref<Drawable>> _marked;
    /// Those drawn again in this frame.
    std::vector<Redrawn> _redrawn;
    /// Those that came since the last frame.
    std::vector<Ref<Drawable>> _newcomers;
    /// Those destroyed, with the ranks that they had.
    std::vector<Entry> _forgotten;
    /// A camera, and its address for once it is gone.
    struct KnownCamera {
        Ref<Camera> camera;
        const Camera* address = nullptr;
    };
    /// In order of depth as of the last `SortCameras`, which finds those gone and forgets them. A
    /// camera is known from the moment it is added to its object, created or not, and one
    /// destroyed without ever being created hears nothing of it, so its going is found here rather
    /// than told.
    std::vector<KnownCamera> _cameras;
    /// As of the last frame, with the background that each that clears drew.
    std::vector<Pass> _passes;
    /// Whether a camera was destroyed since the last frame, which is then put together anew.
    bool _forgotCamera = false;
    std::vector<std::shared_ptr<DrawList>> _grounds;
    Composition _frame;
    /// Only while the frame is put together anew, the last one.
    Composition _lastFrame;
    bool _hasChanged = true;
    std::vector<Ref<Drawable>> _leavers;
    /// By place, where in the frame's parts it is, or `NOWHERE` once it was dropped.
    std::vector<std::size_t> _indexOfPlace;
    /// By index of the frame's parts, its place.
    std::vector<std::size_t> _placeAt;
    /// What `ShowAfter` gave since this frame's first new place, in the order of their indices.
    std::vector<Composition::Arrival> _arrivals;
    std::vector<std::size_t> _arrivingPlaces;
    std::size_t _firstArrival = 0;
    std::vector<std::size_t> _mergedPlaces;
    /// Counts the frames put together anew, so that an output knows whether its place holds.
    std::uint64_t _compositions = 0;
    /// Whether each output that the last composition shows has one place in it.
    bool _canPatch = false;
    /// Whether something that covered the screen has left it.
    bool _uncovered = false;
    /// What stands in the places of those that left.
    DrawList _nothing;
    /// Parts that no drawable keeps: those since the last frame, and those of the frame before,
    /// which the list that the display shows last may still hold; then those to draw into.
    std::vector<std::shared_ptr<DrawList>> _retired;
    std::vector<std::shared_ptr<DrawList>> _retiredBefore;
    std::vector<std::shared_ptr<DrawList>> _spare;
};

}  // namespace engine
