/*
 * Starts an endless turn of the portal's sprite; a portal without one skips it.
 */
#include "gameplay/board/portal.h"

#include "engine/tween/tweens.h"

namespace Core::Board {

void Portal::OnStart() {
    if (!portalSprite) return;
    engine::tween::Rotate(*portalSprite, -360, 1)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Restart);
}

}  // namespace Core::Board
