/*
 * Maps a level's JSON fields to structs and answers queries about its cells. Each Describe ties
 * the file's keys to members, and Read parses the text, then checks the size and the usable cells
 * before it returns the level. Both the check and the lookup go through GetCellsData, so a cell
 * with isUsing false stays in cells but is otherwise passed over.
 */
#include "gameplay/board/board_data.h"

#include <fmt/core.h>

#include "engine/store/record.h"

namespace Core::Board {
namespace {

void ExpectOnGrid(std::string_view what, int x, int y) {
    constexpr int LIMIT = BoardLevelData::MAX_COORDINATE;
    // Both ends are allowed. At 4,194,304 neighbouring floats are 0.5 apart, so half a unit beyond
    // it still has an exact value.
    if (x < -LIMIT || x > LIMIT || y < -LIMIT || y > LIMIT) {
        throw engine::RecordError(fmt::format("{} ({}, {}) is out of range", what, x, y));
    }
}

}  // namespace

void BoardSize::Describe(engine::RecordFields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
}

void BoardEdges::Describe(engine::RecordFields& fields) {
    fields.Add("T", T);
    fields.Add("D", D);
    fields.Add("L", L);
    fields.Add("R", R);
}

void BoardCellData::Describe(engine::RecordFields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("cellStatus", cellStatus);
    fields.Add("isUsing", isUsing);
    fields.Add("edges", edges);
    fields.Add("portalNeighborID", portalNeighborID);
}

void BoardCellWrapper::Describe(engine::RecordFields& fields) {
    fields.Add("cell", cell);
}

void BoardLevelData::Describe(engine::RecordFields& fields) {
    fields.Add("moveCount", moveCount);
    fields.Add("minMove", minMove);
    fields.Add("difficulty", difficulty);
    fields.Add("goal", goal);
    fields.Add("duration", duration);
    // Here the key differs from the member's name; level files depend on the key.
    fields.Add("id", levelId);
    fields.Add("size", size);
    fields.Add("background", background);
    fields.Add("cameraOffset", cameraOffset);
    fields.Add("hintCameraOffset", hintCameraOffset);
    fields.Add("cells", cells);
}

BoardLevelData BoardLevelData::Read(std::string_view text) {
    auto level = engine::FromJson<BoardLevelData>(text);
    // Must come before the range check, which dereferences size.
    if (!level.size) throw engine::RecordError("the level has no \"size\"");

    ExpectOnGrid("the size", level.size->x, level.size->y);
    for (const BoardCellData* cell : level.GetCellsData()) {
        ExpectOnGrid("the cell at", cell->x, cell->y);
    }
    return level;
}

std::vector<const BoardCellData*> BoardLevelData::GetCellsData() const {
    std::vector<const BoardCellData*> usable;
    for (const BoardCellWrapper& wrapper : cells) {
        // The pointers lead into this level's own cells, so they hold only while the level lives
        // and its cells do not change.
        if (wrapper.cell && wrapper.cell->isUsing) usable.push_back(&*wrapper.cell);
    }
    return usable;
}

const BoardCellData* BoardLevelData::GetCellData(int x, int y) const {
    // The list is built anew for each call. Of two cells at one position this finds the first,
    // while BoardCellGenerator::GetCell finds the later.
    for (const BoardCellData* cell : GetCellsData()) {
        if (cell->x == x && cell->y == y) return cell;
    }
    return nullptr;
}

}  // namespace Core::Board
