/*
 * Passes a drawable's switching on and off, destruction and changes on to the draw queue, and
 * builds the key that it is sorted by.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {

Drawable::~Drawable() = default;

void Drawable::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    MarkChanged();
}

void Drawable::OnEnable() {
    DrawQueue::Get().Add(*this);
}

void Drawable::OnDisable() {
    DrawQueue::Get().Leave(*this);
}

void Drawable::OnDestroy() {
    DrawQueue::Get().Forget(*this);
}

void Drawable::MarkChanged() {
    // While the mark stands, further changes don't reach the queue again.
    if (_marked || !_queued) return;
    _marked = true;
    DrawQueue::Get().Mark(*this);
}

Drawable::Rank Drawable::ReadRank() const {
    // Tuples compare in ascending order, so z is negated: 5 gives -5, which sorts before the -2 of
    // 2.
    return {DrawStage(), _sortingOrder, -Owner().Position().z, _birth};
}

}  // namespace engine
