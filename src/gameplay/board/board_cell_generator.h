#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "engine/scene/template.h"
#include "gameplay/board/cell.h"

namespace Core::Board {

class BoardGenerator;

/// Builds a level's cells, and finds them by position.
class BoardCellGenerator : public engine::Component {
public:
    /// A cell's fill animation has ended.
    static inline engine::Event<engine::Ref<Cell>> OnCellsChangeStatus;

    /// Boards take these in turn, and the order is shuffled after every round.
    static inline engine::Static<std::array<engine::Color, 6>> WaterColors{{
        engine::Color::Rgb(0x29B2FF),
        engine::Color::Rgb(0xF3235F),
        engine::Color::Rgb(0xF58F01),
        engine::Color::Rgb(0x3DC15C),
        engine::Color::Rgb(0x365DF1),
        engine::Color::Rgb(0x7D16FD),
    }};

    engine::TemplatePtr cellPrefab;
    engine::TemplatePtr portalPrefab;

    void GenerateCells(const BoardLevelData& levelData, const BoardGenerator& boardGenerator);
    /// Forgets the cells; the board generator destroys them.
    void ClearCells();

    /// Of two cells at one position, the later.
    engine::Ref<Cell> GetCell(int x, int y) const;
    /// Every cell, in the order of the level file.
    std::span<const engine::Ref<Cell>> ActiveCells() const { return activeCells; }
    /// From 0 to 1. It takes constant time, since it is asked after every cell's fill.
    float FilledPercentage() const;

private:
    void UpdateColor();
    void CreateCell(const BoardCellData& cellData, const BoardGenerator& boardGenerator);
    void MatchingPortalConection(std::span<const BoardCellData* const> cellDataList) const;
    static void OnCellChangeStatus(engine::Ref<Cell> caller);

    std::unordered_map<std::uint64_t, engine::Ref<Cell>> cells;
    std::vector<engine::Ref<Cell>> activeCells;
    std::size_t colorIndex = 0;
    engine::Color levelColor{0, 1, 1, 1};
    std::shared_ptr<int> _filledCount = std::make_shared<int>(0);
};

}  // namespace Core::Board
