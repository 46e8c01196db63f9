/*
 * Takes a snapshot of the running game and answers questions about it. `State::Observe` fills one
 * `State` from the play managers, the board, the widgets and the tutorial hands, looking objects
 * up without creating them. What is not in the scene leaves its fields as they started. The
 * queries at the end read only the snapshot, so they do not follow the game until it is observed
 * again.
 */
#include "playtest/driver/state.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/store/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/camera/camera_zoom_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/rules/move_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "presentation/hud/level_timer_progress.h"
#include "presentation/tutorial/tutorial_hand.h"

namespace playtest {
namespace {

using Core::Gameplay::Managers::GameController;
using Game::Scripts::LevelSystem::GameLevelManager;
namespace Board = Core::Board;
namespace Currency = Game::Scripts::Currency;

/// A search, where a singleton's `Instance` would create what it does not find.
template <class T>
T* InScene() {
    return engine::World::Get().Find<T>();
}

void ObservePlay(State& state) {
    // Indexed by the value of `endGameState`, so the order has to match that enum: 1 gives "WIN".
    // A value past the end makes `at` throw.
    constexpr std::array END_STATES{"None", "WIN", "OutOfTap", "OutOfTime"};

    if (InScene<GameLevelManager>()) {
        // The manager's presence only tells that there is a level to report. The number itself
        // comes from the settings, or is 1 if none is stored.
        state.level = engine::Settings::Get().GetInt(GameLevelManager::KEY_CURRENT_LEVEL, 1);
    }
    if (const auto* moves = InScene<Core::Rule::MoveManager>()) state.movesLeft = moves->MoveLeft();
    if (const auto* timer = InScene<LevelTimerProgress>())
        state.timeLeft = timer->CurrentDuration();
    if (auto* wallet = InScene<Currency::UserGameCurrencyManager>()) {
        state.coins = wallet->GetAmount(Currency::InGameCurrencyType::Coin);
    }
    if (const auto* controller = InScene<GameController>()) {
        // `IsGameOver` is static and could be asked at any time, but it is reported only while a
        // controller is in the scene.
        state.gameOver = GameController::IsGameOver();
        state.endState = END_STATES.at(static_cast<std::size_t>(controller->endGameState));
    }
    if (const auto* blocker = InScene<BlockerEveryThing>()) state.blocked = blocker->IsBlocking();
}

void ObserveBoard(State& state) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* spread = InScene<Board::BoardSpreadController>();
    // Wall positions need the camera, and the generators are reached through the spread
    // controller, so without either the whole board is left out.
    if (!camera || !spread) return;

    state.cameraSize = camera->orthographicSize;
    const auto* zoom = InScene<Game::Scripts::Utils::CameraZoomController>();
    state.cameraFitted = zoom && zoom->IsInitialized();
    state.spreading = spread->IsSpreading();
    // Both generators are looked up on the object that holds the spread controller, so the three
    // have to stay together.
    for (const auto& cell : spread->Owner().Get<Board::BoardCellGenerator>()->ActiveCells()) {
        state.cells.push_back({cell->GetCellPos().x, cell->GetCellPos().y, cell->FillStatus()});
    }
    for (const auto& wall : spread->Owner().Get<Board::BoardWallGenerator>()->WallObjects()) {
        // `breakable` means a wall of type `Normal`. The position is converted from the world to
        // the screen.
        state.walls.push_back({wall->Owner().name, wall->Type() == Board::WallType::Normal,
                               wall->WasBroken(), camera->WorldToScreen(wall->Owner().Position())});
    }
}

void ObserveWidgets(State& state) {
    for (const auto& area : engine::World::Get().FindAll<engine::AnchoredRect>()) {
        const engine::SceneObject& object = area->Owner();
        const engine::Rect rect = area->ScreenBounds();
        // An area without size or with no opacity left cannot be seen, so it is not listed.
        // `Shows` and `Widget` therefore treat a fully faded widget as absent.
        if (rect.Size().x <= 0 || rect.Size().y <= 0) continue;
        if (engine::EffectiveOpacity(object) <= 0) continue;

        WidgetState widget{.name = object.name, .rect = rect, .at = object.Position()};
        // The properties below are set only if the object has the matching component, so a plain
        // picture has just a name, a rectangle and a position.
        if (const auto* label = object.Get<engine::Label>()) widget.text = label->Text();
        if (const auto* control = object.Get<engine::Control>()) {
            widget.enabled = control->IsInteractable();
        }
        if (const auto* toggle = object.Get<engine::Toggle>()) widget.on = toggle->IsOn();
        if (const auto* slider = object.Get<engine::Slider>()) widget.value = slider->Value();
        state.widgets.push_back(std::move(widget));
    }
}

/// The hand is a world object, but to a player it is one more thing on the screen.
void ObserveHands(State& state) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    for (const auto& hand : engine::World::Get().FindAll<Game::Scripts::Tutorial::TutorialHand>()) {
        const engine::Rect local = hand->picture->LocalBounds();
        // Applied from right to left: from the picture's own space to the world, then to the
        // screen. The name comes from the hand, but the rectangle and position come from its
        // picture.
        const engine::Transform toScreen =
            camera->WorldToScreenTransform() * hand->picture->Owner().WorldTransform();
        state.widgets.push_back({.name = hand->Owner().name,
                                 .rect = {toScreen.Point(local.min), toScreen.Point(local.max)},
                                 .at = toScreen.origin});
    }
}

// Finds the first thing of that name and throws if there is none. The reference points into the
// vector; `Widget` and `Wall` return copies, which stay valid after the `State` is gone.
template <class T>
const T& Named(const std::vector<T>& things, std::string_view name) {
    const auto found = std::ranges::find(things, name, &T::name);
    if (found == things.end()) throw std::out_of_range(fmt::format("no '{}' is there", name));
    return *found;
}

}  // namespace

State State::Observe() {
    State state{.frame = engine::Clock::Get().Frame(),
                .scene = engine::World::Get().ActiveScene().name};
    ObservePlay(state);
    ObserveBoard(state);
    ObserveWidgets(state);
    // Appends to the list that `ObserveWidgets` filled, so if a hand shares a widget's name,
    // `Widget` returns the widget.
    ObserveHands(state);
    return state;
}

// One broken wall is enough for a no. The loading canvas counts as gone once it has faded out
// completely, since invisible widgets are not listed.
bool State::IsBoardReady() const {
    return gameOver == false && blocked == false && BrokenCount() == 0 && !Shows("LoadingCanvas") &&
           cameraFitted;
}

bool State::Shows(std::string_view widget) const {
    return std::ranges::find(widgets, widget, &WidgetState::name) != widgets.end();
}

WidgetState State::Widget(std::string_view name) const {
    return Named(widgets, name);
}

WallState State::Wall(std::string_view name) const {
    return Named(walls, name);
}

bool State::IsFilled(int x, int y) const {
    for (const CellState& cell : cells) {
        if (cell.x == x && cell.y == y) return cell.filled;
    }
    // Only active cells are listed. Throwing keeps a position without a cell from passing for an
    // empty one.
    throw std::out_of_range(fmt::format("no cell is at ({}, {})", x, y));
}

int State::FilledCount() const {
    return static_cast<int>(std::ranges::count(cells, true, &CellState::filled));
}

// Also 0 when no walls were observed, so by itself it does not show that there is a board.
int State::BrokenCount() const {
    return static_cast<int>(std::ranges::count(walls, true, &WallState::broken));
}

}  // namespace playtest
