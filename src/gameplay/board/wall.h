#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/board_data.h"

namespace Core::Board {

class Cell;

/// A wall that one tap breaks.
class Wall : public engine::Component {
public:
    using Parents = std::pair<engine::Ref<Cell>, engine::Ref<Cell>>;

    Wall() = default;

    std::function<void(engine::Ref<Wall>)> onWallBroken;

    virtual void Clicked();

    WallType Type() const { return type; }
    bool WasBroken() const { return wasBroken; }

    void AddParent(engine::Ref<Cell> parent) { parents.push_back(parent); }
    /// The cells on its two sides, when both exist.
    std::optional<Parents> TryGetParent() const;

protected:
    explicit Wall(WallType wallType) : type(wallType) {}

    void Report();

private:
    std::vector<engine::Ref<Cell>> parents;
    bool wasBroken = false;
    WallType type = WallType::Normal;
};

/// Reports a tap like any wall, and stays.
class UnbreakableWall : public Wall {
public:
    UnbreakableWall() : Wall(WallType::Unbreakable) {}

    void Clicked() override { Report(); }
};

}  // namespace Core::Board
