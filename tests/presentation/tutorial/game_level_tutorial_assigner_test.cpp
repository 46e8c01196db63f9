/*
 * Tests how tutorial steps are picked for a level, started, completed and recorded in the
 * settings. Raising onSetupLevel makes the assigner start a step, and a BaseGameTut runner shows
 * its hints and completes it. Completed ids go into the UserTutorialData setting and decide what a
 * later setup of the level starts. A probe step that logs its id makes a start visible. A test
 * that needs a stored record writes it before Build, since the assigner reads it while being
 * built.
 */
#include "presentation/tutorial/game_level_tutorial_assigner.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/store/settings.h"
#include "gameplay/camera/camera_zoom_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "presentation/tutorial/base_game_tut.h"
#include "presentation/tutorial/tutorial_hand_zoom.h"
#include "scenes/tutorial.h"
#include "support/interface_fixture.h"

namespace Game::Scripts::Tutorial {
namespace {

using Core::Gameplay::Managers::GameController;
using engine::Settings;
using engine::Vec2;
using LevelSystem::GameLevelManager;
using testing::ElementsAre;
using testing::HasSubstr;

/// Logs its start, and fails where its name tells it to.
class ProbeStep : public TutorialStepSO {
public:
    // Keeps the derived type and the name, so a copy logs and fails just as its source does.
    std::unique_ptr<TutorialStepSO> Copy() const override {
        return std::make_unique<ProbeStep>(*this);
    }
    void OnStart() override {
        if (name == "BadStart") throw std::runtime_error("no start");
        engine::log::Info("{}", tutorialStepId());
    }
    void OnDisable() override {
        if (name == "BadEnd") throw std::runtime_error("no end");
    }
};

class Assigner : public support::InterfaceFixture {
protected:
    /// The game's own tutorial, with no game around it.
    void Build() {
        Spawn<engine::Camera>().isMain = true;
        Scene().AddChild("Tutorial", scenes::AddTutorial);
        assigner = GameLevelTutorialAssigner::Instance();
    }

    void AddProbe(std::string name, int level) {
        const auto step = std::make_shared<ProbeStep>();
        step->name = std::move(name);
        step->targetLevel = level;
        assigner->tutorialStrategies.push_back(step);
    }

    // The first TakeInfo drops earlier lines, so the result holds just what this event caused. The
    // handlers run inside Raise, and an exception from a step's start passes through to the
    // caller.
    support::Lines StepsStartedAt(int level) {
        TakeInfo();
        GameLevelManager::onSetupLevel.Raise(level);
        return TakeInfo();
    }

    // False both for a hint that was never created and for one that exists but is hidden.
    bool Shows(std::string_view hint) const {
        const engine::SceneObject* object = assigner->Owner().FindChild(hint);
        return object && object->IsActive();
    }

    static std::string Stored() { return Settings::Get().GetString("UserTutorialData"); }

    engine::Ref<GameLevelTutorialAssigner> assigner;
};

TEST_F(Assigner, ALevelGetsItsFirstOpenStepAndLevelOneItsFirstAlways) {
    Build();
    // Replaces the game's own steps; the null entry has to be skipped when a step is looked for.
    assigner->tutorialStrategies = {nullptr};
    AddProbe("A", 3);
    AddProbe("B", 3);
    AddProbe("One", 1);
    for (const std::string id : {"A", "B"}) {
        EXPECT_THAT(StepsStartedAt(3), ElementsAre(id));
        // Starting a step doesn't complete it, so the same one comes again until CompleteTutorial.
        // The level then moves on from A to B, and after B to nothing.
        EXPECT_THAT(StepsStartedAt(3), ElementsAre(id));
        BaseGameTut::ActiveInstance()->CompleteTutorial(id);
    }
    EXPECT_THAT(StepsStartedAt(3), ElementsAre());
    EXPECT_FALSE(BaseGameTut::ActiveInstance());

    // Level one is the exception: its step starts again even though it is recorded as completed.
    GameLevelTutorialAssigner::CompleteTutorial("One");
    EXPECT_THAT(StepsStartedAt(1), ElementsAre("One"));
}

TEST_F(Assigner, LegacyNumbersBecomeIdsAndAreStoredWithTheNextCompletion) {
    const std::string legacy =
        R"({"completedStep":[0,7,100,42],"completedSteps":["BeginerGlassWarning"]})";
    Settings::Get().SetString("UserTutorialData", legacy);
    Build();
    EXPECT_TRUE(GameLevelTutorialAssigner::IsCompleteTutorialStep(TutorialStep::TutorialLevel0));
    // Reading converts the old numbers in memory and leaves the stored text as it was; the next
    // completion writes the new form.
    EXPECT_EQ(Stored(), legacy);

    GameLevelTutorialAssigner::CompleteTutorial("42");
    // The old list is emptied and the ids follow the one already there. "42" appears once, though
    // the old list held 42 and the completion names it too.
    EXPECT_EQ(Stored(), R"({"completedStep":[],"completedSteps":)"
                        R"(["BeginerGlassWarning","BeginerBreakTile","TutorialLevel0","42"]})");
}

TEST_F(Assigner, AnUnreadableRecordIsKeptAsideAndProgressStartsAfresh) {
    Settings::Get().SetString("UserTutorialData", "{oops");
    Build();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UserTutorialData")));
    // The unreadable text moves to a key of its own, so starting an empty record doesn't lose it.
    EXPECT_EQ(Settings::Get().GetString("UserTutorialData.unreadable"), "{oops");
    EXPECT_EQ(Stored(), R"({"completedStep":[],"completedSteps":[]})");
}

TEST_F(Assigner, ARejectedDuplicateAttachesNothing) {
    Build();
    AddProbe("A", 3);
    auto& second = Scene().AddChild("Second", [this](engine::SceneObject& object) {
        object.Add<GameLevelTutorialAssigner>().tutorialStrategies = assigner->tutorialStrategies;
    });
    // The duplicate is already destroyed when AddChild returns. Had it subscribed to the level
    // event first, "A" would be logged twice below.
    EXPECT_FALSE(second.IsAlive());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Another instance")));
    EXPECT_THAT(StepsStartedAt(3), ElementsAre("A"));
}

TEST_F(Assigner, AStepThatFailsIsLoggedAndItsHintsStillGo) {
    Build();
    AddProbe("BadStart", 2);
    // A failing start is logged and also thrown on to whoever raised the event.
    EXPECT_THROW(StepsStartedAt(2), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Error attach tutorial: no start"));

    AddProbe("BadEnd", 3);
    StepsStartedAt(3);
    BaseGameTut::ActiveInstance()->ShowTutClick({});
    ASSERT_TRUE(Shows("TutorialHand"));
    // Game over ends the step, whose OnDisable throws. The error is caught and logged, and the
    // hand still has to be hidden after it.
    GameController::OnGameOver.Raise(true, false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no end")));
    EXPECT_FALSE(Shows("TutorialHand"));
}

TEST_F(Assigner, TheZoomStepMeasuresFromTheFirstReadingAndCanTakeItsHintFromTheResources) {
    Build();
    // Without a prefab of its own, the assigner has to find the zoom hint in the resources.
    assigner->prefabTutorialHandZoom = nullptr;
    auto& zoom = Spawn<Utils::CameraZoomController>();
    StepsStartedAt(5);

    engine::Camera::Main()->orthographicSize = 9;
    zoom.SetDefaultView(9);
    // The first reading, 9.04, becomes the start to measure from and leaves the hint up. The next,
    // 8.9, is 0.14 away, which completes the step and removes its hints.
    zoom.SetZoom(9.04f, true);
    EXPECT_TRUE(Scene().Find<TutorialHandZoom>());
    zoom.SetZoom(8.9f, true);
    EXPECT_FALSE(Scene().Find<TutorialHandZoom>());
    EXPECT_FALSE(Shows("TutorialChat"));
    EXPECT_THAT(Stored(), HasSubstr(R"(["ZoomTutorialStep"])"));
}

TEST_F(Assigner, AHandThatIsAnInterfaceElementIsPlacedOnTheScreen) {
    Build();
    assigner->prefabTutorialHand = engine::MakeTemplate(
        "Hand", [](engine::SceneObject& object) { object.Add<engine::AnchoredRect>(); });
    auto& runner = assigner->Owner().Add<BaseGameTut>();
    runner.ShowTutDrag({3, 3, 0}, 1, engine::LoopType::Restart, engine::Ease::Linear);
    // The click has to end the drag begun just before, or the hand would have moved on by the
    // fifth frame. One world unit to the right is 96 pixels on this screen.
    runner.ShowTutClick({1, 0, 0});
    RunFrames(5);
    const engine::SceneObject& hand = *assigner->Owner().FindChild("Hand");
    EXPECT_EQ(Vec2(hand.Position()), MIDDLE + Vec2(96, 0));

    runner.SetAnchorForHand(0, 0, 0, 0);
    // After 1.5 seconds the one-second drag is half way through its second run, at (200, 20) in
    // canvas units. The canvas is drawn at half scale, which gives (100, 10) in pixels from the
    // corner that the hand is anchored to.
    runner.ShowTutDragUI({0, 20, 0}, {400, 20, 0}, 1, engine::LoopType::Restart,
                         engine::Ease::Linear);
    RunSeconds(1.5f);
    EXPECT_LT(glm::distance(Vec2(hand.Position()), {100, 10}), 4);
}

}  // namespace
}  // namespace Game::Scripts::Tutorial
