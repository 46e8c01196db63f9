/*
 * Drives the game controller through reloads, losses and changes of speed, then joins it to the
 * level manager, the mediator and the bridge to follow a level from request to play. Events and
 * satellite calls are written to one shared list, so its order shows which step waited for which.
 * Saved settings show what a play leaves behind.
 */
#include "engine/store/settings.h"
#include "gameplay/board_fixture.h"
#include "gameplay/flow/a_game_controller_satellite.h"
#include "gameplay/flow/game_flow_mediator.h"
#include "gameplay/flow/material_manager.h"
#include "gameplay/flow/veltra_gameplay_bridge.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/progress/user_game_level_data_controller.h"

namespace Core::Gameplay::Managers {
namespace {

using Game::Scripts::LevelSystem::GameLevelManager;
using support::Lines;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Takes half a second to initialise and notes its calls in the fixture's list, which it only
// points to and which must outlive it.
class Satellite : public AGameControllerSatellite {
public:
    explicit Satellite(Lines* heard) : _heard(heard) {}

    void AssignInstance() override { _heard->emplace_back("assign"); }
    void UnassignInstance() override {}
    void Clear() override { _heard->emplace_back("clear"); }
    engine::Routine Initializing() override {
        co_await engine::Delay(0.5f);
        _heard->emplace_back("ready");
    }

private:
    Lines* _heard;
};

using Controller = support::BoardFixture;

TEST_F(Controller, AReloadResetsThePlayAndWaitsForTheSatellites) {
    // The empty slot must be passed over, both when clearing and when waiting.
    controller.satellites = {nullptr, Spawn<Satellite>(&heard)};
    Listen(GameController::OnGameInitialized, "initialized");
    Listen(GameController::OnGameBegin, "begin");
    // Only the first outcome counts: the win that follows does not replace the loss.
    controller.TriggerGameOver(false, EndGameState::OutOfTime);
    controller.TriggerGameOver(true, EndGameState::WIN);
    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTime);
    controller.InformSpeedUpGame(4);
    BlockerEveryThing::Block(true);

    controller.ReloadGameWorld();
    EXPECT_FALSE(GameController::IsGameOver());
    EXPECT_FALSE(BlockerEveryThing::Instance()->IsBlocking());
    EXPECT_EQ(TakeInfo().back(), "GameController.InformSpeedUpGame: 1");

    // The satellite's half second has passed, yet the begin of the game is not heard until a frame
    // later.
    RunFrames(31);
    EXPECT_THAT(heard, ElementsAre("clear", "ready"));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("clear", "ready", "initialized", "begin"));
}

TEST_F(Controller, TheDelayedLossComesOnlyIfItIsNotCalledOff) {
    controller.InformCheckingGameOver(true);
    RunSeconds(0.9f);
    controller.InformCheckingGameOver(false);
    controller.InformCheckingGameOver(true);
    RunSeconds(0.9f);
    EXPECT_FALSE(GameController::IsGameOver());

    // Asking again while the countdown runs must not restart it: 0.9 s and 0.1 s make up the full
    // second. The earlier 0.9 s do not count, since that countdown was called off.
    controller.InformCheckingGameOver(true);
    RunSeconds(0.1f);
    EXPECT_EQ(controller.endGameState, EndGameState::OutOfTap);
}

TEST_F(Controller, TheEndingSpeedsUpOverTwoSeconds) {
    controller.InformSpeedUpGameEnding();
    // 1.15 is halfway from 1 to 1.3. Reaching it at 1.5 s fits a ramp of two seconds that sets off
    // after half a second and ends at 2.5 s.
    RunSeconds(1.5f);
    EXPECT_NEAR(engine::Clock::Get().TimeScale(), 1.15f, 0.005f);
    RunSeconds(1.1f);
    EXPECT_EQ(engine::Clock::Get().TimeScale(), 1.3f);
}

TEST_F(Controller, BucketMaterialsBeginAtTheHiddenColour) {
    auto& materials = Spawn<MaterialManager>();
    materials.materialBucket = {std::make_shared<engine::Material>()};

    // Colours are shifted by one to give the index: -1 finds entry 0, and -2 would fall before the
    // list, so it throws.
    EXPECT_EQ(MaterialManager::I()->GetMaterialBucket(-1), materials.materialBucket[0]);
    EXPECT_THROW(materials.GetMaterialBucket(-2), std::out_of_range);
}

class LevelFlow : public support::BoardFixture {
protected:
    LevelFlow() {
        Spawn<Game::Scripts::LevelSystem::UserGameLevelDataController>();
        Listen(GameLevelManager::onSetupLevel, "setup");
        Listen(GameController::OnGameStart, "start");
    }

    // These members are created in this order, before the constructor's body adds the data
    // controller and starts to listen.
    GameLevelManager& levels = Spawn<GameLevelManager>();
    Flow::GameFlowMediator& mediator = Spawn<Flow::GameFlowMediator>();
    Flow::VeltraGameplayBridge& bridge = Spawn<Flow::VeltraGameplayBridge>();
};

TEST_F(LevelFlow, ThePlayStartsBeforeANewLevelArrivesAndAfterACachedOne) {
    levels.SetCurrentLevel(10);
    EXPECT_EQ(levels.CurrentLevelMoveCount(), 40);

    controller.ReloadGameWorld();
    RunFrames(5);
    // With no win in between, this plays level 10 again, as the single record with a playedTime of
    // 2 shows. The level is cached by now, so its setup comes before the start.
    levels.NextLevel();

    EXPECT_THAT(heard, ElementsAre("start", "setup", "setup", "start"));
    EXPECT_EQ(levels.CurrentLevelDifficulty(), Game::Scripts::LevelSystem::GameDifficulty::Hard);
    EXPECT_EQ(engine::Settings::Get().GetString("UserGameLevelDatas"),
              R"({"datas":[{"level":10,"actual_level_config":0,"playedTime":2,"loseTime":0}]})");
}

TEST_F(LevelFlow, WithNoBridgeThePlayStartsWithNoLevel) {
    // Without the bridge nobody answers the request for a level, so no setup is heard and no
    // current level is saved.
    bridge.SetEnabled(false);
    levels.LoadLevelConfig();
    RunFrames(5);

    EXPECT_THAT(heard, ElementsAre("start"));
    EXPECT_FALSE(engine::Settings::Get().HasKey("current_level"));
}

TEST_F(LevelFlow, NoNumberIsFoldedBackWithoutALimitAndNoSuccessIsClaimedWithoutABoard) {
    Generator().Owner().DestroyNow();
    mediator.LoadAndSetupLevel(-4);
    EXPECT_EQ(mediator.CurrentLevelIndex(), -4);

    // A limit of 0 means no limit, so 77 is kept as it is.
    mediator.maxLevelConfigurate = 0;
    mediator.LoadAndSetupLevel(77);
    EXPECT_EQ(mediator.CurrentLevelIndex(), 77);
    EXPECT_THAT(TakeInfo(), Not(Contains(HasSubstr("successfully"))));
}

}  // namespace
}  // namespace Core::Gameplay::Managers
