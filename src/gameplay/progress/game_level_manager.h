#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "gameplay/board/board_data.h"

namespace Game::Scripts::LevelSystem {

/// Owns the player's level number. It asks for that level at the begin of every play, and at the
/// end records the result and brings up the win or lose dialog.
class GameLevelManager : public MonoSingleton<GameLevelManager> {
public:
    using Properties = std::map<std::string, std::any>;

    static constexpr std::string_view KEY_CURRENT_LEVEL = "current_level";

    /// The level's data has arrived, and its board is about to be built. With the level number.
    static inline engine::Event<int> onSetupLevel;
    static inline engine::Event<> OnStartShowConfetti;
    /// With `isWin`, a score that is always 0, the level number and the properties to report.
    static inline engine::Event<bool, float, int, const Properties&> onLogGameOverCallback;
    /// With the level number, and what to call to start the play.
    static inline engine::Event<int, const std::function<void()>&> onLoadLevelAsync;

    /// The configuration number that the statistics record with a level's first play.
    static inline engine::Static<int> dev_cacheLastLevel;

    /// Hidden at the begin of a play, and shown by a win.
    engine::Ref<engine::SceneObject> confestiHolder;

    /// Read from the store each time; 1 for a new player.
    static int CurrentLevel();
    int SetCurrentLevel(int level);

    /// The data that arrived last, or null.
    const Core::Board::LevelDataPtr& LevelData() const { return levelData; }
    GameDifficulty CurrentLevelDifficulty() const;
    int CurrentLevelMoveCount() const;

    virtual void RegisterCallback();
    /// Counts a play of the saved level and asks for it.
    virtual void LoadLevelConfig();
    void NextLevel();

    /// What is reported with the end of a play: how often the level has been lost so far.
    static Properties ConvertCurrentRequirementToLog();
    static Properties GetDetailLogDictionary() { return ConvertCurrentRequirementToLog(); }

protected:
    void OnEnable() override;

private:
    void OnGameInitialized();
    void OnLevelDataLoaded(const Core::Board::LevelDataPtr& data);
    void OnGameOver(bool isGameOver, bool isWin);
    engine::Routine ShowWinGameDialog(int level);
    engine::Routine ShowLoseGameDialog();
    void CancelPendingDialog() { _pendingDialog.Stop(); }

    static inline engine::Static<int> currentLevel{1};

    Core::Board::LevelDataPtr levelData;
    engine::RoutineHandle _pendingDialog;
};

}  // namespace Game::Scripts::LevelSystem
