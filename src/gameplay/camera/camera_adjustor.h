#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "gameplay/board/board_data.h"

namespace engine {
class Camera;
}

namespace Core::Board {
class BoardGenerator;
}

namespace Game::Scripts::Utils {

/// Fits the camera to each new board: it snaps to a wide view, waits, then eases in.
class CameraAdjustor : public engine::Component {
public:
    /// A fit has ended. One that fails or is interrupted raises nothing.
    static inline engine::Event<engine::Ref<engine::Camera>> OnAdjustCameraSizeComplete;

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<Core::Board::BoardGenerator> boardGenerator;
    float padding = 0;  ///< World units kept free on every side of the level's frame.
    float starterSize = 15;
    float waitDuration = 1;
    float animationDuration = 0.5f;
    /// This play shows a tutorial hint, so a level that keeps room for one is framed for it. It is
    /// read as each fit starts.
    bool roomForHint = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFit();
    engine::Routine Fit(Core::Board::LevelDataPtr levelData);

    engine::RoutineHandle _fit;
};

}  // namespace Game::Scripts::Utils
