#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/drawable.h"

namespace engine {

/// Knows the cameras and the enabled drawables, and puts a frame's picture together from them, so
/// that drawing never walks the scene. What is switched off or destroyed drops out by itself.
class DrawQueue : public Service<DrawQueue> {
public:
    void Add(Drawable& drawable);
    void Add(Camera& camera);

    /// The first camera that is marked as main, active and enabled, or null.
    Camera* MainCamera() const;

    /// Appends the whole frame, back to front.
    void Draw(DrawList& list) { DrawWhole(list); }
    /// The same, by a walk of every camera and every drawable, which tests hold `Draw` to.
    void DrawWhole(DrawList& list);

private:
    struct Entry {
        Ref<Drawable> drawable;
        Drawable::Stage stage = Drawable::Stage::None;
        int order = 0;
        float z = 0;
        std::uint64_t birth = 0;
    };

    void Refresh();
    /// Reads the drawable's place in the order, and lets go of one that is switched off.
    static void Update(Entry& entry);
    void DrawThrough(const Camera& camera, DrawList& list);
    /// Draws the entries of a stage that `camera`, null for an overlay, sees.
    void DrawStage(Drawable::Stage stage, const Camera* camera, DrawList& list);

    std::vector<Entry> _entries;  ///< In drawing order as of the last frame.
    std::vector<Ref<Camera>> _cameras;
};

}  // namespace engine
