#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/theme.h"

// The pieces that every screen is made of. Each adds a child to `parent`.

namespace scenes {

/// Where a rectangle lies in its parent. With no size it covers the parent.
struct Box {
    engine::Vec2 anchor = engine::anchor::CENTRE;
    engine::Vec2 offset{};  ///< From the anchor to the rectangle's centre.
    engine::Vec2 size{};
};

engine::SceneObject& AddCanvas(engine::SceneObject& parent, std::string name, int sortingOrder);
engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name, const Box& box = {});

engine::Image& AddSolid(engine::SceneObject& parent, std::string name, engine::Color color);
engine::Image& AddPicture(engine::SceneObject& parent, std::string name, const Box& box,
                          std::string_view sprite, engine::Color tint = {});
engine::Image& AddRounded(engine::SceneObject& parent, std::string name, const Box& box,
                          float radius, engine::Color color);
/// A rounded face that fills the box, on a lip that shows below it.
engine::SceneObject& AddSlab(engine::SceneObject& parent, std::string name, const Box& box,
                             float radius, theme::Finish finish);
/// A slab that takes clicks. What it says is added to its object.
engine::Button& AddButton(engine::SceneObject& parent, std::string name, const Box& box,
                          float radius, theme::Finish finish);

/// One centred line, which shrinks if it is too wide for the box.
engine::Label& AddLabel(engine::SceneObject& parent, std::string name, const Box& box,
                        std::string text, float size, engine::Color color = theme::INK);

}  // namespace scenes
