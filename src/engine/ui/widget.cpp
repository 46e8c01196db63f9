/*
 * Finds or adds the rectangle on attaching; `Area` must not be called earlier.
 */
#include "engine/ui/widget.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Widget::OnAttach() {
    _area = &Owner().GetOrAdd<AnchoredRect>();
}

}  // namespace engine
