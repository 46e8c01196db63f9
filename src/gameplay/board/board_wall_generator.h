#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/template.h"
#include "gameplay/board/wall.h"

namespace Core::Board {

class BoardCellGenerator;
class BoardGenerator;

/// Builds a level's walls over its cells, and closes the cells' sides where they stand.
class BoardWallGenerator : public engine::Component {
public:
    /// A breakable wall has broken.
    static inline engine::Event<engine::Ref<Wall>> OnWallsBroken;

    engine::TemplatePtr wallPrefab;
    engine::TemplatePtr unbreakabbleWallPrefab;

    /// A side with no neighbour gets an unbreakable wall. Of two cells that both declare the side
    /// between them, the first in the file decides.
    void GenerateWalls(const BoardLevelData& levelData, const BoardGenerator& boardController,
                       const BoardCellGenerator& boardCellGenerator);
    /// Forgets the walls; the board generator destroys them.
    void ClearWalls();

    /// In the order of their creation, broken ones included.
    std::span<const engine::Ref<Wall>> WallObjects() const { return wallObjects; }

private:
    struct ParentsHash {
        std::size_t operator()(const Wall::Parents& parents) const;
    };

    void CreateWall(engine::Vec3 position, float rotation, std::string objectName,
                    const BoardGenerator& boardController, const Wall::Parents& parents,
                    WallType edgeType);
    static void OnWallBroken(engine::Ref<Wall> caller);

    std::unordered_set<Wall::Parents, ParentsHash> walls;
    std::vector<engine::Ref<Wall>> wallObjects;
};

}  // namespace Core::Board
