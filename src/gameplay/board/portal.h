#pragma once

#include "gameplay/board/cell.h"

namespace Core::Board {

/// A cell that also passes its water to the cells that it is linked to. Links are one-way.
class Portal : public Cell {
public:
    /// Spins for as long as it exists.
    engine::Ref<engine::SceneObject> portalSprite;

    std::span<const engine::Ref<Cell>> GetOthersNeighboors() const override {
        return otherNeighboors;
    }

protected:
    void OnStart() override;
};

}  // namespace Core::Board
