/*
 * Loads a level file, parses it and builds its board under two root objects. A request runs from
 * LoadAndGenerateLevelSync through a coroutine to BuildLevel, which stores the shared level data,
 * raises OnLevelDataLoaded and calls GenerateBoard. That clears the standing board, has the cells
 * made first and the walls after them, centres the roots and announces the result. OnStart must
 * have run before a build, since it looks up the layouts that the build calls.
 */
#include "gameplay/board/board_generator.h"

#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/store/record.h"
#include "foundation/addressable_loader.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"

namespace Core::Board {
namespace {

namespace log = engine::log;

/// Null, after the error is logged, when there is no such file. It runs to its end whatever becomes
/// of the generator that asked for it.
engine::Task<std::shared_ptr<engine::TextAsset>> LoadLevelFile(int index) {
    const std::string address = fmt::format("Level {}", index);
    std::shared_ptr<engine::TextAsset> file;
    try {
        auto& loader = Game::Scripts::Utils::AddressableLoader::Instance();
        file = co_await loader.LoadAssetAsync<engine::TextAsset>(address);
    } catch (const std::exception&) {
        file = nullptr;  // A shared load has failed, and whoever began it has said why.
    }
    if (!file) {
        log::Error("[BoardGenerator] Could not load level JSON asset for level index {}!", index);
    }
    co_return file;
}

void DestroyChildren(const engine::SceneObject& root) {
    // By index: a child that is being destroyed already stays until that is over.
    for (std::size_t i = root.ChildCount(); i-- > 0;) {
        // Counting down keeps the indices still to come in place when a child goes. The bound is
        // tested again in case destroying one child has removed others.
        if (i < root.ChildCount()) root.Child(i).DestroyNow();
    }
}

}  // namespace

void BoardGenerator::OnAttach() {
    Owner().GetOrAdd<BoardCellGenerator>();
    Owner().GetOrAdd<BoardWallGenerator>();
    Owner().GetOrAdd<BoardSpreadController>();
}

void BoardGenerator::OnStart() {
    _instance = this;
    boardCellGenerator = Owner().Get<BoardCellGenerator>();
    boardWallGenerator = Owner().Get<BoardWallGenerator>();
    boardSpreadController = Owner().Get<BoardSpreadController>();
    if (!boardCellGenerator) log::Info("Null references Board Cell Gen");
    if (!boardWallGenerator) log::Info("Null references Board Wall Gen");
    if (!boardSpreadController) log::Info("Null references Board Spread Logic");

    if (generatedOnLoad) GenerateBoard();
}

void BoardGenerator::LoadAndGenerateLevelSync(int index) {
    LoadAndGenerateLevelAsync(index).Forget();
}

void BoardGenerator::NextLevel() {
    // With five levels, index 4 leads to 5 % 5 = 0. An empty list means no wrap, and the addition
    // stops at the largest int.
    const int next = engine::SaturatingAdd(levelIndex, 1);
    LoadAndGenerateLevelSync(levels.empty() ? next : next % static_cast<int>(levels.size()));
}

engine::Task<> BoardGenerator::LoadAndGenerateLevelAsync(int index) {
    // Set before the load, so a level that fails to load still counts as the last one asked for,
    // and NextLevel goes on from it.
    levelIndex = index;
    const auto loading = LoadLevelFile(index);
    const std::shared_ptr<engine::TextAsset> file = co_await loading;
    if (file) BuildLevel(*file);
}

void BoardGenerator::BuildLevel(const engine::TextAsset& file) {
    try {
        levelData = std::make_shared<const BoardLevelData>(BoardLevelData::Read(file.text));
    } catch (const engine::NoRecordError&) {
        levelData = nullptr;  // The board that stands stays, but no longer has its data.
        log::Error("[BoardGenerator] Failed to parse level JSON from {}", file.name);
        return;
    } catch (const engine::RecordError& error) {
        // The exception came before the assignment, so levelData still holds what it held before
        // the call.
        log::Error("[BoardGenerator] Failed to parse level JSON from {}: {}", file.name,
                   error.what());
        return;
    }
    log::Info("[BoardGenerator] Success to parse level JSON from {}", file.name);
    OnLevelDataLoaded.Raise(levelData);
    GenerateBoard();
}

void BoardGenerator::GenerateBoard() {
    if (!cellRoot || !wallRoot) return log::Error("Board Root is not assigned!");
    // Clearing comes before the data check, so without level data the call leaves an empty board.
    ClearBoard();
    if (!levelData) return log::Error("Failed to deserialize level JSON!");

    // The previous level's centring is undone first, so that cells and walls are laid out with
    // both roots at the local origin.
    PlaceRoots({});
    boardCellGenerator->GenerateCells(*levelData, *this);
    boardWallGenerator->GenerateWalls(*levelData, *this, *boardCellGenerator);
    // Moves the middle of the grid to the origin: a size of 5 by 4 gives (-2, -1.5), so columns 0
    // to 4 run from -2 to 2.
    PlaceRoots(engine::Vec3(1 - levelData->size->x, 1 - levelData->size->y, 0) * 0.5f);

    Gameplay::Managers::GameController::InformBoardBuilt();
    OnCompleteGenerateBoard.Raise(this, levelData);
}

void BoardGenerator::PlaceRoots(engine::Vec3 position) const {
    cellRoot->SetLocalPosition(position);
    wallRoot->SetLocalPosition(position);
}

void BoardGenerator::ClearBoard() {
    if (wallRoot) {
        // The objects go first, then the layout drops its references to them. The checks let this
        // run while a root or a layout is not set.
        DestroyChildren(*wallRoot);
        if (boardWallGenerator) boardWallGenerator->ClearWalls();
    }
    if (cellRoot) {
        DestroyChildren(*cellRoot);
        if (boardCellGenerator) boardCellGenerator->ClearCells();
    }
    if (boardSpreadController) boardSpreadController->ClearSpread();
}

}  // namespace Core::Board
