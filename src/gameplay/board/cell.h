#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_data.h"

namespace Core::Board {

/// One square of the board, a world unit wide, with the water that fills it.
class Cell : public engine::Component {
public:
    /// A child that stands, in the template, as the full cell's water does.
    engine::Ref<engine::SceneObject> waterSprite;
    float fillDuration = 0.25f;
    /// Called when a fill's animation ends.
    std::function<void(engine::Ref<Cell>)> onCellChangeStatus;

    /// Makes the cell dry and open on all four sides.
    void Init(engine::Color color);
    void ChangeStatus(bool isFilled, FillDirection direction);
    void ResetWater();

    /// True from the start of a fill, not from its end.
    bool FillStatus() const { return fillStatus; }
    /// Adds 1 to `tally` for as long as the cell exists and holds water.
    void CountFillIn(std::shared_ptr<int> tally);

    engine::Vec2i GetCellPos() const;

    bool CanSpreadTop() const { return canSpreadTop; }
    bool CanSpreadDown() const { return canSpreadDown; }
    bool CanSpreadRight() const { return canSpreadRight; }
    bool CanSpreadLeft() const { return canSpreadLeft; }
    void SetCanSpreadTop(bool open) { canSpreadTop = open; }
    void SetCanSpreadDown(bool open) { canSpreadDown = open; }
    void SetCanSpreadRight(bool open) { canSpreadRight = open; }
    void SetCanSpreadLeft(bool open) { canSpreadLeft = open; }
    /// Sets the side that a step of one cell leads through; any other step sets none.
    void SetCanSpread(engine::Vec2i step, bool open);

    void ConnectPortal(engine::Ref<Cell> neighboor);
    /// The cells that this one feeds besides its four neighbours: none, unless it is a portal.
    virtual std::span<const engine::Ref<Cell>> GetOthersNeighboors() const { return {}; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<engine::Ref<Cell>> otherNeighboors;

private:
    void SetFillStatus(bool isFilled);
    void FillWater(FillDirection direction);
    engine::Vec3 WaterEntry(FillDirection direction) const;

    bool fillStatus = false;
    bool canSpreadTop = true;
    bool canSpreadDown = true;
    bool canSpreadRight = true;
    bool canSpreadLeft = true;
    engine::Vec3 _waterBasePosition{};
    engine::Vec3 _waterBaseScale{};
    engine::Tween _fillTween;
    engine::Color _color{0, 1, 1, 1};
    std::shared_ptr<int> _tally;
};

}  // namespace Core::Board
