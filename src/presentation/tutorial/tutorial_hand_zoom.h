#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Game::Scripts::Tutorial {

/// The pinch hint: arrows that glide the way they point, fading in and out, while it is enabled.
class TutorialHandZoom : public engine::Component {
public:
    /// When empty, the children with "arrow" in their names are taken. Unturned, one points up.
    std::vector<engine::Ref<engine::AnchoredRect>> arrows;
    /// Matched to the arrows by index. When empty, the arrows' own images are taken.
    std::vector<engine::Ref<engine::Image>> arrowImages;
    float moveDistance = 50;
    float duration = 1.2f;  ///< Seconds for each loop.
    engine::Ease easeType = engine::Ease::OutQuad;

    /// Finds the arrows and notes where they stand. Only the first call does anything.
    void InitializeArrows();
    void PlayAnimation();
    /// Leaves the arrows where they are.
    void StopAnimation();
    void ResetArrows();

protected:
    void OnCreate() override { InitializeArrows(); }
    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override;
    void OnDestroy() override { StopAnimation(); }

private:
    void FindArrows();
    void CollectImages();
    void CacheInitialState();
    void Pose(float distance, float opacity) const;

    std::vector<engine::Vec2> _initialPositions;
    std::vector<engine::Vec2> _directions;
    engine::Tween _animHandle;
    bool _isInitialized = false;
};

}  // namespace Game::Scripts::Tutorial
