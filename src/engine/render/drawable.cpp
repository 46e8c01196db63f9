#include "engine/render/drawable.h"

#include "engine/render/draw_queue.h"

namespace engine {

void Drawable::OnEnable() {
    DrawQueue::Get().Add(*this);
}

}  // namespace engine
