#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Game::Scripts::Tutorial {

/// The pointing hand, which taps for as long as it shows. It is a world object whose position is
/// the fingertip, so it stays on its target however the camera moves. Under a canvas, its parts are
/// measured in that canvas's units and keep their size on the screen at any zoom.
class TutorialHand : public engine::Component {
public:
    /// A child whose pivot is the fingertip.
    engine::Ref<engine::SpriteRenderer> picture;
    /// A child that spreads from the fingertip at each tap.
    engine::Ref<engine::SpriteRenderer> ripple;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterUpdate() override;

private:
    /// `phase` runs from 0 to 1 over one tap.
    void Pose(float phase) const;

    engine::Tween _tapping;
};

}  // namespace Game::Scripts::Tutorial
