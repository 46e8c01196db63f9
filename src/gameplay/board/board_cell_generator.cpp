/*
 * Creates scene objects for a level's usable cells and keeps the cells both by position and in
 * file order. GenerateCells picks the level's colour, creates the cells and then links the
 * portals. The cells share one counter, which FilledPercentage reads, and report status changes
 * through a static event. ClearCells has to come before the next GenerateCells, or old entries
 * would mix with new ones.
 */
#include "gameplay/board/board_cell_generator.h"

#include "engine/log/log.h"
#include "foundation/utils/collections.h"
#include "gameplay/board/board_generator.h"

namespace Core::Board {
namespace {

std::uint64_t KeyOf(int x, int y) {
    // Going through 32 unsigned bits keeps a negative y from spreading into the half that holds x:
    // (-1, 2) gives 0xFFFFFFFF00000002.
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
}

}  // namespace

void BoardCellGenerator::GenerateCells(const BoardLevelData& levelData,
                                       const BoardGenerator& boardGenerator) {
    const std::vector<const BoardCellData*> cellDataList = levelData.GetCellsData();
    engine::log::Info("Cell count: {}", cellDataList.size());
    UpdateColor();
    for (const BoardCellData* cellData : cellDataList) {
        CreateCell(*cellData, boardGenerator);
    }
    // Links wait until the cells exist, because a portal may name one that comes later in the
    // file.
    MatchingPortalConection(cellDataList);
}

void BoardCellGenerator::UpdateColor() {
    auto& palette = *WaterColors;
    levelColor = palette[colorIndex];
    // The colour is taken before the step, so all six are used before the shuffle. The palette is
    // static, so other generators see the new order as well.
    if (++colorIndex == palette.size()) {
        colorIndex = 0;
        GameUtils::Shuffle(palette);
    }
    engine::log::Info("{}", colorIndex);
}

void BoardCellGenerator::CreateCell(const BoardCellData& cellData,
                                    const BoardGenerator& boardGenerator) {
    if (!cellPrefab || !portalPrefab) return;

    const auto& prefab = cellData.cellStatus == CellStatusType::Portal ? portalPrefab : cellPrefab;
    engine::SceneObject& object =
        prefab->Instantiate(*boardGenerator.CellRoot(), {cellData.x, cellData.y, 0});
    object.name = fmt::format("Cell_{}_{}", cellData.x, cellData.y);

    Cell* cell = object.Get<Cell>();
    if (!cell) {
        engine::log::Error("Cell prefab does not contain Cell component! Cell: ({}, {})",
                           cellData.x, cellData.y);
        object.DestroyNow();
        return;
    }

    cell->Init(levelColor);
    cell->ChangeStatus(cellData.cellStatus == CellStatusType::Filled_Water,
                       FillDirection::LeftToRight);
    cell->CountFillIn(_filledCount);
    cell->onCellChangeStatus = OnCellChangeStatus;
    // A second cell at the same position replaces the first here, but activeCells holds both, so
    // both count in the percentage's divisor.
    cells[KeyOf(cellData.x, cellData.y)] = cell;
    activeCells.emplace_back(cell);
}

void BoardCellGenerator::MatchingPortalConection(
    std::span<const BoardCellData* const> cellDataList) const {
    for (const BoardCellData* cellData : cellDataList) {
        if (cellData->cellStatus != CellStatusType::Portal) continue;
        const engine::Ref<Cell> portal = GetCell(cellData->x, cellData->y);
        for (const std::optional<BoardSize>& link : cellData->portalNeighborID) {
            if (portal && link) portal->ConnectPortal(GetCell(link->x, link->y));
        }
    }
}

void BoardCellGenerator::OnCellChangeStatus(engine::Ref<Cell> caller) {
    OnCellsChangeStatus.Raise(caller);
}

void BoardCellGenerator::ClearCells() {
    cells.clear();
    activeCells.clear();
    // A new counter, not a reset one, so that what an old cell still counts cannot reach the next
    // board's percentage.
    _filledCount = std::make_shared<int>(0);  // Forgotten cells keep the old one.
}

engine::Ref<Cell> BoardCellGenerator::GetCell(int x, int y) const {
    const auto found = cells.find(KeyOf(x, y));
    return found == cells.end() ? nullptr : found->second;
}

float BoardCellGenerator::FilledPercentage() const {
    if (activeCells.empty()) return 0;
    return static_cast<float>(*_filledCount) / static_cast<float>(activeCells.size());
}

}  // namespace Core::Board
