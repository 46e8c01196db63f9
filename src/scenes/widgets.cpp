/*
 * Builds the interface's pieces by layering: `AddBox` places a rectangle, the image and label
 * functions put a component on such a box, and slabs and buttons are composed of those. Each
 * function returns a reference to what it made, for the caller to adjust further. The new objects
 * belong to the scene tree under `parent`.
 */
#include "scenes/widgets.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace scenes {

using engine::Color;
using engine::Image;
using engine::SceneObject;

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<engine::AnchoredRect>();
    // Only a size of zero both ways means "cover the parent"; the anchor is then ignored, but the
    // offset still shifts the rectangle. With an offset of {0, -12} it keeps the parent's size and
    // lies 12 units lower.
    if (box.size == engine::Vec2()) {
        rect.Stretch();
        rect.SetAnchoredPosition(box.offset);
    } else {
        rect.Place(box.anchor, box.offset, box.size);
    }
    return object;
}

Image& AddSolid(SceneObject& parent, std::string name, Color color) {
    auto& image = AddBox(parent, std::move(name)).Add<Image>();
    image.SetSolid(true);
    image.SetColor(color);
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, const Box& box, std::string_view sprite,
                  Color tint) {
    auto& image = AddBox(parent, std::move(name), box).Add<Image>();
    image.SetSprite(engine::LoadSprite(sprite));
    image.SetColor(tint);
    return image;
}

Image& AddRounded(SceneObject& parent, std::string name, const Box& box, float radius,
                  Color color) {
    Image& image = AddPicture(parent, std::move(name), box, "ui/rounded", color);
    // The scale makes the sprite's corner come out at `radius`: with a left slice of 24, a radius
    // of 48 gives 2. Only the left slice is measured, so the corners are taken to be alike. A
    // missing or unsliced sprite is left as it is.
    if (image.GetSprite() && image.GetSprite()->IsSliced()) {
        image.SetBorderScale(radius / image.GetSprite()->Slices().left);
    }
    return image;
}

SceneObject& AddSlab(SceneObject& parent, std::string name, const Box& box, float radius,
                     theme::Finish finish) {
    SceneObject& slab = AddBox(parent, std::move(name), box);
    // The lip goes in first so that the face covers all of it but the lowest 12 units.
    AddRounded(slab, "Lip", {.offset = {0, -theme::LIP}}, radius, finish.lip);
    AddRounded(slab, "Face", {}, radius, finish.face);
    return slab;
}

engine::Button& AddButton(SceneObject& parent, std::string name, const Box& box, float radius,
                          theme::Finish finish) {
    SceneObject& slab = AddSlab(parent, std::move(name), box, radius, finish);
    // The lookup relies on the child name that `AddSlab` gives, so the two must change together.
    slab.FindChild("Lip")->Get<Image>()->catchesTouches = true;  // It lies outside the box.
    return slab.Add<engine::Button>();
}

engine::Label& AddLabel(SceneObject& parent, std::string name, const Box& box, std::string text,
                        float size, Color color) {
    auto& label = AddBox(parent, std::move(name), box).Add<engine::Label>();
    label.SetText(std::move(text));
    label.SetFormat({.size = size, .overflow = engine::TextOverflow::Shrink});
    label.SetColor(color);
    return label;
}

}  // namespace scenes
