#pragma once

#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/events/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "gameplay/board/board_data.h"

namespace Core::Board {

class BoardCellGenerator;
class BoardSpreadController;
class BoardWallGenerator;

/// Turns a level file's number into a standing board. Adding it to an object adds the two layouts
/// and the spread with it.
class BoardGenerator : public engine::Component {
public:
    /// A level file has been read; the previous board still stands.
    static inline engine::Event<LevelDataPtr> OnLevelDataLoaded;
    static inline engine::Event<engine::Ref<BoardGenerator>, LevelDataPtr> OnCompleteGenerateBoard;

    /// The level file last asked for.
    int levelIndex = 0;
    /// Only its length is used, by `NextLevel`.
    std::vector<std::shared_ptr<engine::TextAsset>> levels;
    engine::Ref<engine::SceneObject> cellRoot;
    engine::Ref<engine::SceneObject> wallRoot;
    bool generatedOnLoad = true;

    /// The generator that started last.
    static engine::Ref<BoardGenerator> Instance() { return _instance; }

    engine::Ref<engine::SceneObject> CellRoot() const { return cellRoot; }
    engine::Ref<engine::SceneObject> WallRoot() const { return wallRoot; }
    /// Null until a level has been read.
    const LevelDataPtr& CurrentLevelData() const { return levelData; }
    const LevelDataPtr& GetLevelData() const { return levelData; }

    /// Starts the load and returns. A file that was read before is built inside the call. One that
    /// is missing or faulty is logged, and the standing board and its data stay.
    void LoadAndGenerateLevelSync(int index);
    void NextLevel();

    void GenerateBoard();
    void ClearBoard();

protected:
    void OnAttach() override;
    void OnStart() override;

private:
    engine::Task<> LoadAndGenerateLevelAsync(int index);
    void BuildLevel(const engine::TextAsset& file);
    void PlaceRoots(engine::Vec3 position) const;

    static inline engine::Ref<BoardGenerator> _instance;

    engine::Ref<BoardCellGenerator> boardCellGenerator;
    engine::Ref<BoardWallGenerator> boardWallGenerator;
    engine::Ref<BoardSpreadController> boardSpreadController;
    LevelDataPtr levelData;
};

}  // namespace Core::Board
