#include "support/picture_oracle.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_item.h"
#include "support/canvas_items.h"

namespace support {
namespace {

using engine::Look;
using engine::SceneObject;

/// What every group above the canvas's object passes down to it, whatever canvases lie between.
Look LookAbove(const SceneObject& root) {
    Look look;
    for (const SceneObject* each = root.Parent(); each; each = each->Parent()) {
        for (const auto& component : each->Components()) {
            const auto* group = dynamic_cast<const engine::CanvasGroup*>(component.get());
            if (group && group->IsEnabled())
                static_cast<const engine::CanvasItem*>(group)->Restyle(look);
        }
    }
    return look;
}

/// A canvas's part of the scene: each object's items take the look that they and those above
/// them make, and draw with it unless it is wholly faded, and then its shown children in scene
/// order, but for those with a canvas of their own.
void WalkCanvas(const SceneObject& object, Look look, engine::DrawList& list) {
    const std::vector<engine::CanvasItem*> items = EnabledItemsOf(object);
    for (const engine::CanvasItem* item : items) {
        item->Restyle(look);
    }
    if (look.tint.a <= 0) return;
    for (engine::CanvasItem* item : items) {
        item->DrawInCanvas(list, look);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy() && !child.Get<engine::Canvas>()) {
            WalkCanvas(child, look, list);
        }
    }
}

/// The whole picture as the scene holds it, walked here: each canvas's tree by the walk above
/// rather than by the canvas, and the drawables in the order that the documented rule gives, worked
/// out here rather than asked of the queue. Camera by camera in rising order of depth, each that
/// clears covering the screen with its background first: its world, then the canvases in front
/// of it, then each camera stacked on it the same way but for the clear; the overlay canvases
/// last. Within each, by sorting order, then the greater z, then the older.
engine::DrawList Walk(engine::Vec2 screenSize) {
    using engine::Camera;
    using engine::Canvas;
    using engine::Drawable;
    std::vector<Drawable*> drawables;
    for (const engine::Ref<Drawable>& each : engine::World::Get().FindAll<Drawable>()) {
        if (each->IsActiveAndEnabled()) drawables.push_back(each.Get());
    }
    std::ranges::sort(drawables, {}, [](const Drawable* each) {
        return std::tuple(each->SortingOrder(), -each->Owner().Position().z, each->Birth());
    });
    std::vector<engine::Ref<Camera>> cameras = engine::DrawQueue::Get().Cameras();
    std::erase_if(cameras, [](const engine::Ref<Camera>& each) {
        return !each || !each->IsActiveAndEnabled();
    });
    std::ranges::stable_sort(cameras, {},
                             [](const engine::Ref<Camera>& each) { return each->depth; });

    engine::DrawList list(screenSize);
    const auto drawCanvasesOf = [&](const Camera* camera) {
        for (const Drawable* each : drawables) {
            const auto* canvas = dynamic_cast<const Canvas*>(each);
            if (canvas && canvas->GetCamera() == camera) {
                WalkCanvas(canvas->Owner(), LookAbove(canvas->Owner()), list);
            }
        }
    };
    const auto drawWorldOf = [&](const Camera& camera) {
        for (Drawable* each : drawables) {
            // Particles under a canvas are drawn among its widgets.
            if (dynamic_cast<const Canvas*>(each) || !camera.Sees(each->Owner().Layer()) ||
                (dynamic_cast<const engine::ParticleSystem*>(each) &&
                 each->Owner().FindInParents<Canvas>())) {
                continue;
            }
            engine::DrawQueue::DrawAlone(*each, &camera, list);
        }
        drawCanvasesOf(&camera);
    };
    for (const engine::Ref<Camera>& camera : cameras) {
        if (camera->isOverlay) continue;
        if (camera->clears) {
            const engine::Color bottom = camera->background.WithAlpha(1);
            list.Reset(screenSize);
            list.SetBackground(bottom);
            if (camera->backgroundTop) {
                list.AddGradient({}, {{0, 0}, screenSize}, bottom, *camera->backgroundTop);
            }
        }
        drawWorldOf(*camera);
        for (const engine::Ref<Camera>& stacked : camera->overlayStack) {
            if (stacked && stacked->IsActiveAndEnabled()) drawWorldOf(*stacked);
        }
    }
    drawCanvasesOf(nullptr);
    return list;
}

/// How the picture differs from the fresh one, leaving out the areas where quads move, and a
/// little around them, since a glyph's raster of another size may reach a little further. Where
/// quads' texels don't fall on pixels one to one, the device blends neighbouring texels and rounds
/// the blend by where the raster lies in the atlas. The rules give a raster's size and where it is
/// drawn, not its place in the atlas, and the fresh painter's atlas is another than the display's,
/// filled in another order and emptied at other times: so there the two may differ by a step of
/// each channel, which is rounding and nothing else, since a raster of another size or a quad
/// drawn elsewhere moves its edges by far more. Everywhere else they must be the same.
std::optional<std::string> DifferenceOutside(const platform::Bitmap& composed,
                                             const engine::Display::Afresh& fresh) {
    if (composed.Size() != fresh.picture.Size()) return "the two differ in size";
    if (composed == fresh.picture) return std::nullopt;
    constexpr int REACH = 2;
    const auto isIn = [](const std::vector<platform::PixelRect>& areas, int x, int y, int reach) {
        return std::ranges::any_of(areas, [&](const platform::PixelRect& area) {
            return x >= area.x - reach && x < area.x + area.width + reach && y >= area.y - reach &&
                   y < area.y + area.height + reach;
        });
    };
    const auto isRounding = [](platform::Pixel a, platform::Pixel b) {
        const auto near = [](int one, int other) { return std::abs(one - other) <= 1; };
        return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
    };
    int count = 0;
    std::string first;
    for (int y = 0; y < composed.Height(); ++y) {
        for (int x = 0; x < composed.Width(); ++x) {
            const platform::Pixel shown = composed.At(x, y);
            const platform::Pixel expected = fresh.picture.At(x, y);
            if (shown == expected || isIn(fresh.moving, x, y, REACH) ||
                (isRounding(shown, expected) && isIn(fresh.sampled, x, y, 0))) {
                continue;
            }
            if (count++ == 0) first = fmt::format("({}, {})", x, y);
        }
    }
    if (count == 0) return std::nullopt;
    return fmt::format("{} pixels differ, the first at {}", count, first);
}

}  // namespace

std::string Difference(const platform::Bitmap& composed, const platform::Bitmap& whole) {
    if (composed.Size() != whole.Size()) return "the two differ in size";
    int count = 0;
    std::string first;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            if (composed.At(x, y) == whole.At(x, y)) continue;
            if (count++ == 0) first = fmt::format("({}, {})", x, y);
        }
    }
    return fmt::format("{} pixels differ, the first at {}", count, first);
}

void PictureOracle::Watch() {
    engine::Display::Get().KeepPresented();
}

std::optional<std::string> PictureOracle::Check() {
    ++checked;
    engine::Display& display = engine::Display::Get();
    engine::DrawList whole(engine::Screen::Get().Size());
    engine::DrawQueue::Get().DrawWhole(whole);
    if (!(Walk(whole.ScreenSize()) == whole))
        return "a whole draw differs from a walk of the scene";
    if (display.Picture() != whole) return "the list differs";
    if (display.LastPresented() && !(*display.LastPresented() == whole)) {
        return "the window was last sent another list";
    }
    // What the frame's own vertices paint whole, and what a painter that keeps nothing of the
    // frames before paints of the list, which checks the rasters and the snapping that those
    // vertices were made with. A frame that emptied the atlas can't be painted twice from its
    // vertices, and is held to the second alone.
    const auto [composed, repainted] = display.ComposedAndWhole();
    if (composed.IsEmpty()) return std::nullopt;
    ++compared;
    inWindow += display.IsInWindow();
    if (repainted.IsEmpty()) {
        ++emptied;
    } else if (composed != repainted) {
        return Difference(composed, repainted);
    }
    const engine::Display::Afresh afresh = display.PaintAfresh();
    bothEmptied += afresh.bothEmptied;
    moving += !afresh.moving.empty();
    if (auto wrong = DifferenceOutside(composed, afresh)) {
        return "a fresh painter paints otherwise: " + *wrong;
    }
    return std::nullopt;
}

}  // namespace support
