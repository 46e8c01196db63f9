/*
 * Keeps one cell's water, its four open or closed sides, and the animation that shows it filling.
 * `ChangeStatus` settles the flag and the shared tally first and only then touches the sprite, so
 * game logic need not wait for the tween. The sprite's place and scale, read in `OnCreate`, are
 * where each fill ends, so that must run before the first fill.
 */
#include "gameplay/board/cell.h"

#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/board/game_particle_pooler.h"

namespace Core::Board {

using engine::Vec3;

void Cell::OnCreate() {
    if (!waterSprite) return;
    _waterBasePosition = waterSprite->LocalPosition();
    _waterBaseScale = waterSprite->LocalScale();
}

void Cell::OnDestroy() {
    // The tween's callbacks hold a raw `this`, so it must not outlive the cell. Passing null next
    // takes the cell's share out of the tally.
    _fillTween.Kill();
    CountFillIn(nullptr);
}

void Cell::Init(engine::Color color) {
    _color = color;
    // Reopens the sides, so walls have to close theirs after this call.
    canSpreadTop = canSpreadDown = canSpreadRight = canSpreadLeft = true;
    ChangeStatus(false, {});
}

void Cell::ChangeStatus(bool isFilled, FillDirection direction) {
    SetFillStatus(isFilled);
    // A fill still under way would otherwise go on scaling the water of a cell that has just been
    // emptied.
    _fillTween.Kill();
    if (isFilled) {
        FillWater(direction);
    } else {
        ResetWater();
    }
}

void Cell::SetFillStatus(bool isFilled) {
    // Only a change is counted: filling a full cell leaves a tally of 4 at 4, and emptying it
    // gives 3.
    if (_tally && isFilled != fillStatus) *_tally += isFilled ? 1 : -1;
    fillStatus = isFilled;
}

// Leaves the old tally before joining the new one, so handing over the same tally again changes
// nothing in the end.
void Cell::CountFillIn(std::shared_ptr<int> tally) {
    if (_tally && fillStatus) --*_tally;
    _tally = std::move(tally);
    if (_tally && fillStatus) ++*_tally;
}

void Cell::ResetWater() {
    if (!waterSprite) return;
    waterSprite->SetLocalPosition(_waterBasePosition);
    waterSprite->SetLocalScale(0);
    if (auto* renderer = waterSprite->Get<engine::SpriteRenderer>()) renderer->SetColor(_color);
}

void Cell::FillWater(FillDirection direction) {
    if (!waterSprite) return;
    waterSprite->SetLocalScale(0);
    waterSprite->SetLocalPosition(WaterEntry(direction));

    const auto splash = [this] {
        if (_fillTween.ElapsedFraction() < 0.5f) return;
        if (const auto pool = ::Gameplay::Pooling::GameParticlePooler::Instance()) {
            pool->Play(Owner().Position(), _color);
        }
    };
    const auto report = [this] {
        if (onCellChangeStatus) onCellChangeStatus(this);
    };
    _fillTween = engine::Sequence(*this)
                     .Append(engine::tween::Scale(*waterSprite, _waterBaseScale, fillDuration))
                     .Join(engine::tween::LocalMove(*waterSprite, _waterBasePosition, fillDuration))
                     .OnUpdate(splash)
                     .OnComplete(report);
}

// Starts the water half its size back towards the side it enters by. For a centred sprite one unit
// wide, entering from the left, the centre goes from -0.5 to 0 while the width goes from 0 to 1,
// so the left edge stays at -0.5 and the water seems to flow in.
Vec3 Cell::WaterEntry(FillDirection direction) const {
    const Vec3 half = _waterBaseScale * 0.5f;
    switch (direction) {
        case FillDirection::LeftToRight: return _waterBasePosition - Vec3(half.x, 0, 0);
        case FillDirection::RightToLeft: return _waterBasePosition + Vec3(half.x, 0, 0);
        case FillDirection::BottomToTop: return _waterBasePosition - Vec3(0, half.y, 0);
        case FillDirection::TopToBottom: return _waterBasePosition + Vec3(0, half.y, 0);
        case FillDirection::CenterToBorder: return _waterBasePosition;
    }
    return waterSprite->LocalPosition();
}

// Rounding absorbs float error, so a local x of 2.9999 is column 3. Local coordinates keep the
// result the same when the parent object moves.
engine::Vec2i Cell::GetCellPos() const {
    const Vec3 position = Owner().LocalPosition();
    return {engine::RoundToInt(position.x), engine::RoundToInt(position.y)};
}

void Cell::SetCanSpread(engine::Vec2i step, bool open) {
    if (step.x == -1) {
        canSpreadLeft = open;
    } else if (step.x == 1) {
        canSpreadRight = open;
    } else if (step.y == -1) {
        canSpreadDown = open;
    } else if (step.y == 1) {
        canSpreadTop = open;
    }
}

void Cell::ConnectPortal(engine::Ref<Cell> neighboor) {
    if (neighboor) otherNeighboors.push_back(neighboor);
}

}  // namespace Core::Board
