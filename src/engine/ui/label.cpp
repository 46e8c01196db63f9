/*
 * Hands the layout the current text, format and width in each draw, then draws it at the unscaled
 * time.
 */
#include "engine/ui/label.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Label::DrawInCanvas(DrawList& list, const Look& look) {
    _layout.Set(_text, _format, Area().Size().x);
    _layout.Draw(list, look.warp * Owner().WorldTransform(), Area().LocalBounds(),
                 GetColor() * look.tint, Clock::Get().UnscaledTime());
}

}  // namespace engine
