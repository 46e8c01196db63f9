#pragma once

#include <string>

#include "gameplay/board/portal.h"
#include "presentation/tutorial/tutorial_step_so.h"

namespace Core::Board {
class BoardGenerator;
class Wall;
}  // namespace Core::Board

namespace Game::Scripts::Tutorial {

/// Shows the water's way into a portal, once the level's board stands. A broken wall completes it,
/// and so does water in the portal.
class PortalTutorialStepSO : public TutorialStepSO {
public:
    engine::Vec2i targetPortalCoord{8, 4};
    /// When off, or when no portal stands at `targetPortalCoord`, the first portal is shown.
    bool useSpecificCoord = true;
    engine::Vec3 handOffset{};  ///< From the portal to the end of the drag, in the world.
    engine::Vec2i startCellCoord{5, 4};
    float dragDuration = 1.5f;  ///< Seconds.
    engine::Vec3 chatPosition{0, -350, 0};
    engine::Vec2 chatSize{500, 150};
    std::string chatMessage = "<color=yellow>Portal</color> will move water to other side.";
    bool blockBoardInput = false;

    std::unique_ptr<TutorialStepSO> Copy() const override;
    bool BlockBoardInput() const override { return blockBoardInput; }
    engine::Ref<engine::Component> ActiveTile() const override { return _targetPortal; }

    void OnStart() override;
    void OnUpdate() override { TrySetupTutorial(); }
    void OnGameInitialized() override { TrySetupTutorial(); }
    void OnGameStartCallback() override { TrySetupTutorial(); }
    void OnGameOver(bool isGameOver, bool isWin) override;
    void OnDisable() override { UnbindCallbacks(); }
    void OnDestroy() override { UnbindCallbacks(); }

private:
    void BindCallbacks();
    void UnbindCallbacks();
    void HandleWallBroken(engine::Ref<Core::Board::Wall> wall);
    void HandleBoardGenerated(engine::Ref<Core::Board::BoardGenerator> generator,
                              const Core::Board::LevelDataPtr& levelData);
    void HandleCellChangeStatus(engine::Ref<Core::Board::Cell> cell);

    void TrySetupTutorial();
    engine::Ref<Core::Board::Portal> FindTargetPortal() const;
    engine::Ref<Core::Board::Cell> FindStartCell() const;
    void CompleteStep();

    engine::Ref<Core::Board::Portal> _targetPortal;
    bool _isSetup = false;
    bool _isCompleted = false;
};

}  // namespace Game::Scripts::Tutorial
