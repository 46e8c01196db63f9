/*
 * Waits for the level's board, picks a portal, and shows a chat line with a hand dragging from a
 * start cell towards it. Set-up is tried on start, on each update and on several game events,
 * because the board may not be ready at any one of them; the first success ends the attempts. A
 * broken wall, or a cell change that concerns the portal or finds it filled, completes the step,
 * drops the subscriptions and informs the runner.
 */
#include "presentation/tutorial/portal_tutorial_step_so.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"
#include "presentation/tutorial/base_game_tut.h"

namespace Game::Scripts::Tutorial {
namespace {

using namespace Core::Board;
using Core::Gameplay::Managers::GameController;
using engine::Ref;
using engine::Vec2i;

// Looks cells up by the name of their scene object: {8, 4} matches only "Cell_8_4". Gives null
// when none matches. The entries themselves must not be null.
template <class T>
Ref<T> NamedFor(const std::vector<Ref<T>>& cells, Vec2i at) {
    const std::string name = fmt::format("Cell_{}_{}", at.x, at.y);
    for (const Ref<T>& cell : cells) {
        if (cell->Owner().name == name) return cell;
    }
    return nullptr;
}

Ref<Cell> BoardCellAt(Vec2i at) {
    const auto* cells = engine::World::Get().Find<BoardCellGenerator>();
    return cells ? cells->GetCell(at.x, at.y) : nullptr;
}

}  // namespace

std::unique_ptr<TutorialStepSO> PortalTutorialStepSO::Copy() const {
    return std::make_unique<PortalTutorialStepSO>(*this);
}

void PortalTutorialStepSO::OnStart() {
    // Both flags belong to one run of the step, so a new start must clear them or set-up and
    // completion would be skipped.
    _isSetup = false;
    _isCompleted = false;
    BindCallbacks();
    TrySetupTutorial();
}

void PortalTutorialStepSO::OnGameOver(bool isGameOver, bool /*isWin*/) {
    if (isGameOver) UnbindCallbacks();
}

void PortalTutorialStepSO::BindCallbacks() {
    using Step = PortalTutorialStepSO;
    callbacks.Add(BoardWallGenerator::OnWallsBroken, this, &Step::HandleWallBroken);
    callbacks.Add(BoardGenerator::OnCompleteGenerateBoard, this, &Step::HandleBoardGenerated);
    callbacks.Add(BoardCellGenerator::OnCellsChangeStatus, this, &Step::HandleCellChangeStatus);
}

void PortalTutorialStepSO::UnbindCallbacks() {
    callbacks.End();
}

void PortalTutorialStepSO::HandleWallBroken(Ref<Wall> /*wall*/) {
    CompleteStep();
}

void PortalTutorialStepSO::HandleBoardGenerated(Ref<BoardGenerator> /*generator*/,
                                                const LevelDataPtr& /*levelData*/) {
    TrySetupTutorial();
}

void PortalTutorialStepSO::HandleCellChangeStatus(Ref<Cell> cell) {
    // Until set-up has found a portal, there is nothing to compare the cell with.
    if (!_targetPortal) return;
    // The portal's own fill state counts whichever cell reported the change; a report from the
    // portal itself counts whatever that state is.
    if (_targetPortal->FillStatus() || cell.Get() == _targetPortal.Get()) CompleteStep();
}

void PortalTutorialStepSO::TrySetupTutorial() {
    // When the step is attached, the board that stands is still the previous play's.
    if (_isSetup || _isCompleted || !runner || GameController::IsAwaitingBoard()) return;
    _targetPortal = FindTargetPortal();
    if (!_targetPortal) return;

    const Ref<Cell> start = FindStartCell();
    const engine::Vec3 portal = _targetPortal->Owner().Position();
    // Set only once a portal is found, so a failed attempt is repeated on the next update.
    _isSetup = true;
    runner->ShowTutChat(chatMessage, chatPosition, chatSize, true);
    // Set before the drag is shown. Without a start cell the hand starts on the portal, and with a
    // zero `handOffset` it then has no way to travel.
    runner->startPosDrag = start ? start->Owner().Position() : portal;
    runner->ShowTutDrag(portal + handOffset, dragDuration, engine::LoopType::Restart,
                        engine::Ease::Linear);
}

// Goes from the most explicit match to the least: object name, the generator's cell at the
// coordinate, the portal's own cell position, then the first portal. Null means that there are no
// portals at all.
Ref<Portal> PortalTutorialStepSO::FindTargetPortal() const {
    const auto portals = engine::World::Get().FindAll<Portal>();
    if (portals.empty()) return nullptr;
    if (!useSpecificCoord) return portals.front();

    if (const auto named = NamedFor(portals, targetPortalCoord)) return named;
    // The cast gives null both for an empty place and for a cell of another kind, and the search
    // goes on.
    if (auto* placed = dynamic_cast<Portal*>(BoardCellAt(targetPortalCoord).Get())) return placed;
    for (const Ref<Portal>& portal : portals) {
        if (portal->GetCellPos() == targetPortalCoord) return portal;
    }
    return portals.front();
}

Ref<Cell> PortalTutorialStepSO::FindStartCell() const {
    const Ref<Cell> placed = BoardCellAt(startCellCoord);
    return placed ? placed : NamedFor(engine::World::Get().FindAll<Cell>(), startCellCoord);
}

void PortalTutorialStepSO::CompleteStep() {
    // The flag is raised before anything else, so a wall break and a fill that arrive together, or
    // an event raised during the calls below, complete the step once.
    if (std::exchange(_isCompleted, true)) return;
    UnbindCallbacks();
    if (!runner) return;
    runner->HideTutChat(false);
    runner->HideTutDrag();
    runner->CompleteTutorial(tutorialStepId());
}

}  // namespace Game::Scripts::Tutorial
