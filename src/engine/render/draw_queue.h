#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/drawable.h"

namespace engine {

/// Knows the cameras and the enabled drawables, and puts a frame's picture together from what each
/// drawable kept of its last drawing, so that a frame draws again only what was marked as changed
/// and never walks the scene. What is switched off or destroyed drops out by itself.
class DrawQueue : public Service<DrawQueue> {
public:
    void Add(Drawable& drawable);
    void Add(Camera& camera);

    /// The first camera that is marked as main, active and enabled, or null.
    Camera* MainCamera() const;

    /// Appends the whole frame, back to front.
    void Draw(DrawList& list);
    /// Appends the same by drawing every camera and drawable afresh, and changes nothing that the
    /// next frame reads: tests hold `Draw` to it.
    void DrawWhole(DrawList& list);

private:
    friend class Drawable;

    using Stage = Drawable::Stage;

    struct Entry {
        Ref<Drawable> drawable;
        Drawable::Rank rank;
    };

    /// Drawn again in the next frame.
    void Mark(Drawable& drawable);
    /// Drops out at the next frame, unless it is enabled again by then.
    void Leave(Drawable& drawable);

    /// What the drawable drew for the camera, drawn again if it was marked or the view changed.
    const DrawList& PartOf(Drawable& drawable, const Camera* camera, const Transform& worldToScreen,
                           Vec2 screenSize);
    /// Keeps what a drawable drew for as long as a frame's list may show it, then for another
    /// drawing.
    void Retire(std::vector<Drawable::Output>& outputs);
    std::shared_ptr<DrawList> Spare(Vec2 screenSize);
    void Refresh();
    /// Reads again the place in the order of each that was marked.
    void TakeMarks();
    /// The entries, in drawing order, of what `DrawWhole` draws.
    std::vector<Entry> WholeOrder() const;
    /// Appends the frame, with `draw` appending each drawable's part for a camera or none.
    template <class DrawPart>
    void DrawCameras(const std::vector<Entry>& entries, DrawList& list, DrawPart draw);
    /// Of the entries of a stage that `camera`, null for an overlay, sees.
    template <class DrawPart>
    void DrawStage(const std::vector<Entry>& entries, Stage stage, const Camera* camera,
                   DrawPart draw);

    std::vector<Entry> _entries;  ///< In drawing order, as of the last frame.
    std::vector<Ref<Drawable>> _marked;
    /// Parts that no drawable keeps: those since the last frame, and those of the frame before,
    /// which the list that the display shows last may still hold; then those to draw into.
    std::vector<std::shared_ptr<DrawList>> _retired;
    std::vector<std::shared_ptr<DrawList>> _retiredBefore;
    std::vector<std::shared_ptr<DrawList>> _spare;
    std::vector<Ref<Camera>> _cameras;
    bool _someLeft = false;
};

}  // namespace engine
