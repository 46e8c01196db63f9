/*
 * Assembles the game scene: the camera, the gameplay managers, the board, the display, the
 * dialogs, the effects, the loading screen and the services. BuildGameScene is registered with the
 * world as a scene's builder and calls one function for each part, which adds its own objects. The
 * one link made here between two parts is the confetti, which is handed to the level manager.
 */
#include "scenes/game_scene.h"

#include "engine/render/camera.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/camera/camera_adjustor.h"
#include "gameplay/camera/camera_zoom_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_flow_mediator.h"
#include "gameplay/flow/veltra_gameplay_bridge.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/progress/user_game_level_data_controller.h"
#include "gameplay/rules/move_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "presentation/feedback/game_haptic_manager.h"
#include "presentation/feedback/sound_handler.h"
#include "scenes/board/board.h"
#include "scenes/dialogs/announcement.h"
#include "scenes/dialogs/lose_dialog.h"
#include "scenes/dialogs/settings_dialog.h"
#include "scenes/dialogs/win_dialog.h"
#include "scenes/effects/confetti.h"
#include "scenes/hud/coin_counter.h"
#include "scenes/hud/heads_up_display.h"
#include "scenes/hud/settings_button.h"
#include "scenes/loading_screen.h"
#include "scenes/manager.h"
#include "scenes/services_scene.h"
#include "scenes/tutorial.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace Game::Scripts;

void AddCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("MainCamera");
    object.SetLocalPosition({0, 0, -10});

    auto& camera = object.Add<engine::Camera>();
    camera.isMain = true;
    // The title screen's sky uses the same two colours, so the background matches when the loading
    // screen gives way to the game.
    camera.background = theme::SKY_BOTTOM;
    camera.backgroundTop = theme::SKY_TOP;

    // The level compiler frames each board for this padding.
    object.Add<Utils::CameraAdjustor>().padding = 0.5f;
    object.Add<Utils::CameraZoomController>();
}

// The panel is clear but catches touches, so while it is active it stops input to what lies below
// without being seen. The component sits on the canvas, which is left active, and not on the
// panel, since it would otherwise be switched off together with the thing it switches.
void AddBlocker(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene, "BlockerEveryThing", theme::canvas_order::BLOCKER);
    engine::Image& panel = AddSolid(canvas, "BlockerPanel", theme::CLEAR);
    panel.catchesTouches = true;
    panel.Owner().SetActive(false);
    canvas.Add<BlockerEveryThing>().panel = panel.Owner();
}

}  // namespace

// Components subscribe as they are created, in this order. Where the order in which two of them
// hear of one event matters, their subscriptions state it with a turn, so that this order need not.
void BuildGameScene(SceneObject& scene) {
    AddCamera(scene);
    AddManager<Core::Gameplay::Managers::GameController>(scene);
    AddManager<Currency::UserGameCurrencyManager>(scene);
    AddManager<LevelSystem::UserGameLevelDataController>(scene);
    AddManager<Core::Rule::MoveManager>(scene);
    // Kept in a reference, because the confetti that this manager holds is built further down.
    auto& levels = AddManager<LevelSystem::GameLevelManager>(scene);
    AddManager<Core::Flow::GameFlowMediator>(scene);
    AddManager<Core::Flow::VeltraGameplayBridge>(scene);

    AddBoard(scene);
    AddSplashPool(scene);
    AddHeadsUpDisplay(scene);
    AddTutorial(scene);
    AddWinDialog(scene);
    AddLoseDialog(scene);
    // The confetti canvas comes back inactive, so handing it over here does not start it.
    levels.confestiHolder = AddConfetti(scene);
    AddCoinCounter(scene);
    AddBlocker(scene);
    AddSettingsButton(scene);
    AddSettingsDialog(scene);
    AddAnnouncement(scene);
    AddLoadingScreen(scene);
    AddManager<Feedbacks::SoundHandler>(scene);
    AddManager<Feedbacks::GameHapticManager>(scene);
    // Added last, so the services are created once the rest of the scene stands.
    AddServices(scene);
}

}  // namespace scenes
